// The reached endless stages, listed for playing one again: fifty to a page, each row with its
// stage number, best stars and fewest taps. A row plays its stage on the same board it had; the
// result is kept under that stage's keys and the endless run stays where it is. The list takes the
// level pages' place in the list tab, opened from the endless card or an endless stage's result.
#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace board {
class GameManager;
}

namespace endless {

class EndlessStages;

class EndlessList : public engine::Behaviour<EndlessList> {
 public:
  static constexpr const char* kTypeName = "EndlessList";
  static void Describe(engine::TypeBuilder<EndlessList>& t);

  static constexpr int kRowsPerPage = 50;

  board::GameManager* GM = nullptr;        // set in the scene: the list may open before it is ever live
  engine::ObjectRef ScrollOBJ;             // the rows' scroll view
  engine::ObjectRef PageTXT;               // the page's first and last stage
  engine::ObjectRef PageBtn_L, PageBtn_R;  // the page arrows
  std::vector<engine::ObjectRef> RowOBJ;   // the page's rows, top to bottom
  float RowStep = 0;                       // the rows' spacing on the scroll content
  float ListMargin = 0;                    // the content's margin above the first row and below the last
  int Page = 0;                            // from 0: stages 501 to 550 are the first

  void OnShown() override;

  // The endless card's list button: the page of the newest stage, scrolled to it.
  void OpenEndlessList();
  // The result's list button: home from the endless stage just finished, to its page.
  void OpenFromResult();
  // The list's return button and the back key: the level pages again.
  void CloseEndlessList();
  void SelectPage_L();
  void SelectPage_R();

  int LastPage() const;
  // Fills the rows of the page, the arrows and the page's range.
  void Refresh();
  // Plays `stage` again from its row.
  void PlayStage(int stage);

 private:
  EndlessStages* Stages() const;
  static int PageOf(int stage);
  // Shows the list in the list tab, on `page` with the row of `stage` in view.
  void ShowOn(int page, int stage);
  void ScrollTo(int stage);
};

class EndlessRow : public engine::Behaviour<EndlessRow> {
 public:
  static constexpr const char* kTypeName = "EndlessRow";
  static void Describe(engine::TypeBuilder<EndlessRow>& t);

  int StageNum = 0;
  engine::ObjectRef StageNumTXT;
  engine::ObjectRef TapsTXT;                 // the fewest taps of a clear, or that it is not cleared
  std::array<engine::ObjectRef, 3> StarIMG;  // the filled stars, over their empty slots
  engine::ObjectRef NewestIMG;               // marks the newest stage reached

  // Fills the row for `stage` from the store.
  void Fill(int stage, bool newest);
  void SelectRow();
};

// On the result screen's button row: the button home to the list shows on an endless stage's result.
class EndlessResultEntry : public engine::Behaviour<EndlessResultEntry> {
 public:
  static constexpr const char* kTypeName = "EndlessResultEntry";
  static void Describe(engine::TypeBuilder<EndlessResultEntry>& t);

  engine::ObjectRef ListBTN;

  void OnShown() override;
};

}  // namespace endless
