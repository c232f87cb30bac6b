// Script words for the local services' outcomes, and lookups in the record of calls.
#include "services/outcomes.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <utility>

namespace services {

namespace {

// Turns script words into stored outcomes and answers questions about the recorded calls. Set
// chooses the field by service name and hands a table of words to Pick, or a path to ReadFile;
// both helpers change their target only on success and otherwise fill in the reason. The CallLog
// lookups only read the events, which are searched in the order they were added.
template <class E, size_t N>
bool Pick(const std::array<std::pair<std::string_view, E>, N>& words, std::string_view word, E& out,
          std::string& reason) {
  for (const auto& [text, value] : words)
    if (text == word) return (out = value), true;
  // The output is left alone here, so a mistyped word keeps the earlier outcome in force.
  reason = "unknown outcome " + std::string(word);
  return false;
}

bool ReadFile(std::string_view path, std::string& bytes, std::string& reason) {
  std::ifstream in{std::string(path), std::ios::binary};
  // Returning before the assignment below keeps the old bytes when the file cannot be opened.
  if (!in) return reason = "cannot read " + std::string(path), false;
  std::ostringstream data;
  data << in.rdbuf();
  bytes = data.str();
  return true;
}

}  // namespace

Outcomes Outcomes::ForWindow() {
  Outcomes outcomes;
  // Sign-in is the one answer that differs from the defaults ForScenario returns.
  outcomes.signIn = SignInOutcome::Ask;
  return outcomes;
}

bool Outcomes::Set(std::string_view name, std::string_view outcome, std::string& reason) {
  // The enum type and the table size are spelled out because a nested braced list gives the
  // compiler nothing to deduce them from. A word added to a table must raise its count too.
  if (name == "signin")
    return Pick<SignInOutcome, 3>(
        {{{"ok", SignInOutcome::Ok}, {"fail", SignInOutcome::Fail}, {"ask", SignInOutcome::Ask}}}, outcome,
        signIn, reason);
  if (name == "token")
    return Pick<TokenOutcome, 2>({{{"ok", TokenOutcome::Ok}, {"never", TokenOutcome::Never}}}, outcome, token,
                                 reason);
  if (name == "identity")
    return Pick<IdentityOutcome, 3>({{{"ok", IdentityOutcome::Ok},
                                      {"cancel", IdentityOutcome::Cancel},
                                      {"error", IdentityOutcome::Error}}},
                                    outcome, identity, reason);
  if (name == "slot")
    return Pick<SlotOutcome, 5>({{{"ok", SlotOutcome::Ok},
                                  {"openfail", SlotOutcome::OpenFail},
                                  {"empty", SlotOutcome::Empty},
                                  {"fail", SlotOutcome::Fail},
                                  {"never", SlotOutcome::Never}}},
                                outcome, slot, reason);
  if (name == "commit")
    return Pick<CommitOutcome, 3>(
        {{{"ok", CommitOutcome::Ok}, {"fail", CommitOutcome::Fail}, {"never", CommitOutcome::Never}}},
        outcome, commit, reason);
  // Here the outcome is a path, not a word from a table. This only loads the bytes into slotData;
  // LocalPlatform::Configure then writes them to the slot.
  if (name == "slotdata") return ReadFile(outcome, slotData, reason);
  reason = "no service named " + std::string(name);
  return false;
}

int CallLog::EventCount(std::string_view name) const {
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
}

std::optional<std::string> CallLog::LastParameter(std::string_view name, std::string_view parameter) const {
  // Walks from the newest event back. With events A(level 1), B(level 2), A(level 3), asking for
  // A's level gives 3.
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    if (event->name != name) continue;
    for (const Parameter& p : event->parameters)
      if (p.name == parameter) return p.value;
    // The search ends at the newest event of that name even if it lacks the parameter, so an older
    // event's value is not passed off as the latest.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace services
