// The page around the program: the canvas sized like the desktop window,
// tracks coming in by drop, by the file chooser or by the page address
// (#track=URL), and the program started once that is settled.
'use strict';

var canvas = document.getElementById('screen');
var area = document.getElementById('area');
var statusLine = document.getElementById('status');

function showStatus(text) {
  statusLine.textContent = text;
  statusLine.hidden = !text;
}

// Whole factors where they fit, so every pixel stays sharp; below 1x the
// picture shrinks smoothly.  Counted in device pixels, and placed on whole
// device pixels, so that one pixel of the picture covers whole pixels of the
// screen.
function layOut() {
  var ratio = window.devicePixelRatio || 1;
  var room = area.getBoundingClientRect();
  var fit = Math.min(room.width * ratio / canvas.width, room.height * ratio / canvas.height);
  var scale = fit >= 1 ? Math.floor(fit) : fit;
  var width = Math.round(canvas.width * scale), height = Math.round(canvas.height * scale);
  canvas.style.width = width / ratio + 'px';
  canvas.style.height = height / ratio + 'px';
  canvas.style.left = Math.round(room.left * ratio + (room.width * ratio - width) / 2) / ratio + 'px';
  canvas.style.top = Math.round(room.top * ratio + (room.height * ratio - height) / 2) / ratio + 'px';
  canvas.style.imageRendering = scale >= 1 ? 'pixelated' : 'auto';
}
window.addEventListener('resize', layOut);
layOut();

function readFiles(fileList) {
  return Promise.all(Array.from(fileList).map(function (file) {
    return file.arrayBuffer().then(function (buffer) {
      return {name: file.name, bytes: new Uint8Array(buffer)};
    });
  }));
}

function copyIn(fileList) {
  if (!Module.plymeCopyIn || !Module.calledRun) return;
  readFiles(fileList).then(function (files) {
    var kept = false;
    var refused = Module.plymeCopyIn(files, function (names) {
      kept = !window.confirm('The tracks folder already holds ' + names.join(', ') +
                             ' with other content. Replace it with the file you opened?');
      return !kept;
    });
    showStatus(kept ? 'Nothing opened: the tracks folder keeps its ' + refused.join(', ')
               : refused.length ? 'Not opened (unusual file name): ' + refused.join(', ') : '');
    canvas.focus();
  });
}

var chooser = document.getElementById('chooser');
document.getElementById('open').addEventListener('click', function (event) {
  event.currentTarget.blur();
  chooser.click();
});
chooser.addEventListener('change', function () {
  copyIn(chooser.files);
  chooser.value = '';
});
document.addEventListener('dragover', function (event) {
  event.preventDefault();
  area.classList.add('dropping');
});
document.addEventListener('dragleave', function () { area.classList.remove('dropping'); });
document.addEventListener('drop', function (event) {
  event.preventDefault();
  area.classList.remove('dropping');
  copyIn(event.dataTransfer.files);
});

// The track named by #track=URL, when it is served by this site.
function trackFromAddress() {
  var match = /(?:^#|&)track=([^&]+)/.exec(location.hash);
  if (!match) return Promise.resolve(null);
  var url = new URL(decodeURIComponent(match[1]), location.href);
  var name = decodeURIComponent(url.pathname.substring(url.pathname.lastIndexOf('/') + 1));
  if (url.origin !== location.origin || !/^[A-Za-z0-9_][A-Za-z0-9_.\- ]*\.(trk|rpl)$/i.test(name)) {
    showStatus('Only a .trk or .rpl file of this site can be opened from the address.');
    return Promise.resolve(null);
  }
  return fetch(url).then(function (response) {
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    return response.arrayBuffer();
  }).then(function (buffer) {
    return {name: name, bytes: new Uint8Array(buffer)};
  }).catch(function (error) {
    showStatus('Could not fetch ' + name + ': ' + error.message);
    return null;
  });
}

// After Exit the editor's last picture would stand frozen: the page takes it
// away, says so and offers a fresh start.  The editor asked about unsaved
// changes before it ended, so the page does not ask again.
function showEnded() {
  canvas.hidden = true;
  canvas.style.display = 'none';
  showStatus('');
  inputSinceTrackSaved = false;
  document.getElementById('ended').hidden = false;
  document.getElementById('restart').focus();
}
document.getElementById('restart').addEventListener('click', function () { location.reload(); });

var Module = {
  canvas: canvas,
  arguments: [],
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); },
  onPlymeEnded: showEnded,
  onPlymeSaved: showSavedFile,
};

// Clicks and keys since the last track was saved may be unsaved work: the
// browser asks before the tab is closed or reloaded.  Ctrl-W, which selects
// the whole grid in the editor, is the browser's own close-tab key.
var inputSinceTrackSaved = false;
canvas.addEventListener('mousedown', function () { inputSinceTrackSaved = true; });
document.addEventListener('keydown', function () { inputSinceTrackSaved = true; });
window.addEventListener('beforeunload', function (event) {
  if (!inputSinceTrackSaved) return;
  event.preventDefault();
  event.returnValue = '';
});

// The files saved lately, each a link that downloads it (again).
var savedLine = document.getElementById('saved');
var savedLinks = {};
function showSavedFile(name, url) {
  if (/\.(trk|rpl)$/i.test(name)) inputSinceTrackSaved = false;
  var link = savedLinks[name];
  if (link) {
    URL.revokeObjectURL(link.href);
  } else {
    link = savedLinks[name] = document.createElement('a');
    link.download = link.textContent = name;
    savedLine.appendChild(link);
  }
  link.href = url;
  savedLine.hidden = false;
}

trackFromAddress().then(function (track) {
  if (track) {
    Module.plymeStartTrack = track;
    Module.arguments = ['/tracks/' + track.name];
  }
  Module.preRun = [function () { addOnPreMain(function () { showStatus(''); canvas.focus(); }); }];
  var script = document.createElement('script');
  script.src = 'plyme.js';
  document.body.appendChild(script);
});

if ('serviceWorker' in navigator) navigator.serviceWorker.register('offline.js');
