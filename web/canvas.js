// The program's side of the canvas: frames onto it, the page's keyboard, mouse
// and wheel events into the program, and the waits in between.  The program
// runs until it waits; a wait hands the thread to the browser until an event
// comes (or its time is up), and every event wakes it.

var plymeWakeWaiter = null;
// How the page is doing, for the page's tests and anyone curious: frames shown,
// when the first came, and how long the latest inputs took to show.
Module.plymeStats = {frames: 0, firstFrameAt: null, inputToFrame: [], inputToPaint: []};
var plymeInputAt = null;

Module.plymeWait = function (milliseconds, wakeOnInput) {
  return new Promise(function (resolve) {
    var timer = setTimeout(done, milliseconds);
    function done() {
      clearTimeout(timer);
      if (plymeWakeWaiter === done) plymeWakeWaiter = null;
      resolve();
    }
    if (wakeOnInput) plymeWakeWaiter = done;
  });
};

Module.plymeWake = function () {
  if (plymeWakeWaiter) plymeWakeWaiter();
};

function plymeKeepSample(list, value) {
  list.push(value);
  if (list.length > 1000) list.shift();
}

Module.plymeShowFrame = function (rgba, width, height) {
  var canvas = Module.canvas;
  var context = canvas.getContext('2d');
  context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
  var stats = Module.plymeStats;
  var now = performance.now();
  stats.frames += 1;
  if (stats.firstFrameAt === null) stats.firstFrameAt = now;
  if (plymeInputAt !== null) {
    var inputAt = plymeInputAt;
    plymeInputAt = null;
    plymeKeepSample(stats.inputToFrame, now - inputAt);
    requestAnimationFrame(function () { plymeKeepSample(stats.inputToPaint, performance.now() - inputAt); });
  }
};

Module.plymeScreenClosed = function () {
  if (Module.onPlymeEnded) Module.onPlymeEnded();
};

Module.plymeEncodePng = function (rgba, width, height) {
  var canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
  var url = canvas.toDataURL('image/png');
  var text = atob(url.substring(url.indexOf(',') + 1));
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
};

// The image pixel under a mouse event, -1, -1 off the picture: as in the
// desktop window, the one that holds the centre of the screen pixel under the
// pointer.  The canvas may be shown at any size, so the mapping goes through
// its on-page box, in device pixels.
function plymeImagePoint(event) {
  var canvas = Module.canvas;
  var box = canvas.getBoundingClientRect();
  var ratio = window.devicePixelRatio || 1;
  var dx = Math.floor((event.clientX - box.left) * ratio), dy = Math.floor((event.clientY - box.top) * ratio);
  var width = Math.round(box.width * ratio), height = Math.round(box.height * ratio);
  if (dx < 0 || dy < 0 || dx >= width || dy >= height) return [-1, -1];
  return [Math.floor((2 * dx + 1) * canvas.width / (2 * width)), Math.floor((2 * dy + 1) * canvas.height / (2 * height))];
}

// Mouse buttons as the program counts them: 1 left, 2 right, 4 middle.
var PLYME_BUTTONS = [1, 4, 2];

var plymeWheelRest = 0;

function plymeInput(event) {
  plymeInputAt = performance.now();
  Module.plymeWake();
}

function plymeListen() {
  var canvas = Module.canvas;
  function pointer(event) {
    var point = plymeImagePoint(event);
    Module._PlymePointer(point[0], point[1]);
  }
  canvas.addEventListener('mousemove', function (event) {
    pointer(event);
    plymeInput(event);
  });
  canvas.addEventListener('mouseleave', function (event) {
    Module._PlymePointer(-1, -1);
    plymeInput(event);
  });
  canvas.addEventListener('mousedown', function (event) {
    var button = PLYME_BUTTONS[event.button];
    if (!button) return;
    canvas.focus();
    pointer(event);
    Module._PlymeButton(button, true);
    event.preventDefault();
    plymeInput(event);
  });
  // A button let go off the canvas is let go all the same.
  window.addEventListener('mouseup', function (event) {
    var button = PLYME_BUTTONS[event.button];
    if (!button) return;
    if (event.target === canvas) pointer(event);
    Module._PlymeButton(button, false);
    plymeInput(event);
  });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // One notch of a wheel is 100 pixels or 3 lines; a touchpad's small steps
  // add up to notches.
  canvas.addEventListener('wheel', function (event) {
    event.preventDefault();
    var steps = event.deltaMode === 0 ? event.deltaY / 100 : event.deltaMode === 1 ? event.deltaY / 3 : event.deltaY;
    plymeWheelRest -= steps;
    var notches = plymeWheelRest > 0 ? Math.floor(plymeWheelRest) : Math.ceil(plymeWheelRest);
    if (notches === 0) return;
    plymeWheelRest -= notches;
    Module._PlymeWheel(notches);
    plymeInput(event);
  }, {passive: false});
  // The keys belong to the editor while the page has the focus: F5 is a page
  // of elements, not a reload, and Backspace does not go back.
  document.addEventListener('keydown', function (event) {
    if (event.target instanceof HTMLInputElement) return;
    var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey || event.metaKey ? 2 : 0) | (event.altKey ? 4 : 0) |
        (event.repeat ? 8 : 0);
    plymeWithString(event.key, function (key) {
      plymeWithString(event.code, function (code) { Module._PlymeKeyDown(key, code, modifiers); });
    });
    event.preventDefault();
    plymeInput(event);
  });
  document.addEventListener('keyup', function (event) {
    plymeWithString(event.code, function (code) { Module._PlymeKeyUp(code); });
    event.preventDefault();
    plymeInput(event);
  });
  window.addEventListener('blur', function () {
    Module._PlymeKeysReleased();
    plymeInput();
  });
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () { addOnPreMain(plymeListen); });
