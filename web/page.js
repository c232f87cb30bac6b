// The page's side of the game: the language, the fonts, the back key (Escape comes through the
// game's own keyboard handling; the browser's back button and the on-page control come here),
// sound after the first touch, and pausing while the page is hidden.
(function () {
  "use strict";

  var fonts = ["NotoSansCJKJP-Regular.otf", "NotoSansCJKJP-Bold.otf", "NotoSansCJKKR-Regular.otf",
               "NotoSansCJKKR-Bold.otf", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"];

  // ?lang=ko picks a language; otherwise the browser's own, as a two-letter code.
  function language() {
    var asked = new URLSearchParams(location.search).get("lang");
    var code = asked || (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    return code.toLowerCase().split(/[-_]/)[0];
  }

  var stopped = "Vesprin 7 stopped. Reload the page to play again.";

  function show(text) {
    var failure = document.getElementById("failure");
    failure.textContent = text;
    failure.hidden = false;
    document.getElementById("loading").hidden = true;
  }

  // The font files are fetched at once, alongside the program, and go to /fonts before main() runs.
  var fetched = fonts.map(function (name) {
    return fetch("fonts/" + name)
      .then(function (response) {
        if (!response.ok) throw new Error(response.status + " " + response.statusText);
        return response.arrayBuffer();
      })
      .catch(function (error) { console.error("vesprin7: font " + name + ": " + error); });
  });

  function placeFonts() {
    FS.mkdir("/fonts");
    fonts.forEach(function (name, i) {
      addRunDependency("font " + name);
      fetched[i].then(function (bytes) {
        if (bytes) FS.writeFile("/fonts/" + name, new Uint8Array(bytes));
        removeRunDependency("font " + name);
      });
    });
  }

  function call(name, value) {
    if (window.Module && Module.calledRun && Module["_" + name]) Module["_" + name](value);
  }

  // The browser's back button: one history entry of our own is kept, and each step back over it
  // is the game's back key.
  function keepBackEntry() {
    history.pushState({ vesprin7: true }, "");
    window.addEventListener("popstate", function () {
      call("v7_back");
      history.pushState({ vesprin7: true }, "");
    });
  }

  // Browsers allow sound once the player has touched the page; the device opens on that touch.
  function startSoundOnFirstTouch() {
    var events = ["pointerup", "touchend", "keydown"];
    var start = function () {
      if (!Module.calledRun) return;
      call("v7_start_sound");
      events.forEach(function (name) { window.removeEventListener(name, start, true); });
    };
    events.forEach(function (name) { window.addEventListener(name, start, true); });
  }

  function pauseWhenHidden() {
    document.addEventListener("visibilitychange", function () { call("v7_set_hidden", document.hidden ? 1 : 0); });
    window.addEventListener("pagehide", function () { call("v7_set_hidden", 1); });
    window.addEventListener("pageshow", function () { if (!document.hidden) call("v7_set_hidden", 0); });
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: [language()],
    preRun: [placeFonts],
    onRuntimeInitialized: function () {
      document.getElementById("loading").hidden = true;
      performance.mark("v7-started");
    },
    onAbort: function () { show(stopped); },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
  if (typeof WebAssembly !== "object") show("This browser cannot run Vesprin 7 (no WebAssembly).");
  // The browser build does not catch C++ exceptions: one that escapes stops the game here.
  window.addEventListener("error", function () { show(stopped); });

  document.getElementById("back").addEventListener("click", function () { call("v7_back"); });
  keepBackEntry();
  startSoundOnFirstTouch();
  pauseWhenHidden();
})();
