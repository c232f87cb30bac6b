// The canvas's pixels: the device's pixel ratio, but at most 1080 pixels across the canvas. A phone
// shows no more detail than that at the game's size, and each extra pixel is painted, drawn and
// composited in every frame. SDL asks for the ratio whenever it sizes the canvas.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var ratio = devicePixelRatio || 1;
    var width = Module["canvas"] ? Module["canvas"].getBoundingClientRect().width : 0;
    return width > 0 ? Math.min(ratio, 1080 / width) : ratio;
  },
});
