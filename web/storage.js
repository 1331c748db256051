// The program's folders in the browser.  /plyme is the home directory: the data
// files that come with the page (preloaded into /plyme-data), the user's own
// plyme.cfg and clip.tmp, and the track-shots.  /tracks is the tracks folder
// the program starts in: the tracks the user opened and saved.  Both live in
// IndexedDB, so nothing in them is lost on reload.  Every file the program
// writes, but for its own plyme.cfg and clip.tmp, is the user's work and is
// also offered as a download.
var PLYME_HOME = '/plyme';
var PLYME_TRACKS = '/tracks';
var PLYME_DATA = '/plyme-data';
// Data files the user changes from the program; the page's copy only seeds them.
var PLYME_USER_DATA_FILES = ['plyme.cfg'];
// What the program keeps for itself in its home directory; everything else it
// writes (tracks, companion files, track-shots) is the user's work.
var PLYME_OWN_FILES = ['plyme.cfg', 'clip.tmp', 'recent.txt'];

var plymeSyncing = false;
var plymeSyncAgain = false;
var plymeDownloads = new Set();

// Writes the folders back to IndexedDB, one write at a time.
function plymePersist() {
  if (plymeSyncing) {
    plymeSyncAgain = true;
    return;
  }
  plymeSyncing = true;
  FS.syncfs(false, function (error) {
    if (error) err('Plyme: the browser storage cannot be written: ' + error);
    plymeSyncing = false;
    if (plymeSyncAgain) {
      plymeSyncAgain = false;
      plymePersist();
    }
  });
}

function plymeSameBytes(a, b) {
  if (a.length !== b.length) return false;
  for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
}

function plymeFileOrNull(path) {
  try {
    return FS.readFile(path);
  } catch (e) {
    return null;
  }
}

// A new page brings new data files; the user's own files stay as they are.
function plymeInstallDataFiles() {
  var changed = false;
  FS.readdir(PLYME_DATA).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var target = PLYME_HOME + '/' + name;
    var fresh = FS.readFile(PLYME_DATA + '/' + name);
    var present = plymeFileOrNull(target);
    if (present && (PLYME_USER_DATA_FILES.indexOf(name) >= 0 || plymeSameBytes(present, fresh))) return;
    FS.writeFile(target, fresh);
    changed = true;
  });
  return changed;
}

function plymeBaseName(path) {
  return path.substring(path.lastIndexOf('/') + 1);
}

// Offers the file as a download at once, and to the page (Module.onPlymeSaved)
// for a link: a browser lets a page start only one download by itself, and
// asks the user before a second (a track's companion file).
function plymeOfferDownload(path) {
  var data = plymeFileOrNull(path);
  if (!data) return;  // a temporary, gone again
  var name = plymeBaseName(path);
  var type = /\.png$/i.test(name) ? 'image/png' : 'application/octet-stream';
  var url = URL.createObjectURL(new Blob([data], {type: type}));
  var link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  if (Module.onPlymeSaved) Module.onPlymeSaved(name, url);
}

function plymeIsUsersFile(path) {
  return path.indexOf(PLYME_HOME + '/') !== 0 || PLYME_OWN_FILES.indexOf(plymeBaseName(path)) < 0;
}

// Called by the program for every file it wrote or deleted.  Downloads wait
// until the program next gives the thread back, by which time a file written
// only on the way to another is deleted again.
Module.plymeFileChanged = function (path, written) {
  if (written && plymeIsUsersFile(path)) {
    if (plymeDownloads.size === 0) {
      setTimeout(function () {
        var paths = Array.from(plymeDownloads);
        plymeDownloads.clear();
        paths.forEach(plymeOfferDownload);
      }, 0);
    }
    plymeDownloads.add(path);
  }
  plymePersist();
};

// A name safe to keep in the tracks folder, or null: the file's own name
// without any folder, made of plain characters.
function plymeTrackFileName(name) {
  name = plymeBaseName(String(name).replace(/\\/g, '/'));
  if (!/^[A-Za-z0-9_][A-Za-z0-9_.\- ]*$/.test(name)) return null;
  return name;
}

function plymeIsTrackFile(name) {
  return /\.(trk|rpl)$/i.test(name);
}

function plymeWithString(text, use) {
  var size = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  try {
    use(pointer);
  } finally {
    _free(pointer);
  }
}

function plymeSameBytes(a, b) {
  if (!a || a.length !== b.length) return false;
  for (var i = 0; i < a.length; ++i)
    if (a[i] !== b[i]) return false;
  return true;
}

// Copies files into the tracks folder and opens the first track or replay
// among them.  `files` are {name, bytes} pairs.  A file of the folder that
// would be replaced by other bytes (a track saved there earlier) is replaced
// only when mayReplace(names) agrees; otherwise nothing is copied.  Returns
// the names refused.
Module.plymeCopyIn = function (files, mayReplace) {
  var refused = [];
  var opened = null;
  var replaced = files.filter(function (file) {
    var name = plymeTrackFileName(file.name);
    var old = name ? plymeFileOrNull(PLYME_TRACKS + '/' + name) : null;
    return old && !plymeSameBytes(old, file.bytes);
  }).map(function (file) { return file.name; });
  if (replaced.length && !mayReplace(replaced)) return files.map(function (file) { return file.name; });
  files.forEach(function (file) {
    var name = plymeTrackFileName(file.name);
    if (!name) {
      refused.push(file.name);
      return;
    }
    FS.writeFile(PLYME_TRACKS + '/' + name, file.bytes);
    if (!opened && plymeIsTrackFile(name)) opened = PLYME_TRACKS + '/' + name;
  });
  plymePersist();
  if (opened) {
    plymeWithString(opened, function (pointer) { Module._PlymeFileArrived(pointer); });
    Module.plymeWake();
  }
  return refused;
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  [PLYME_HOME, PLYME_TRACKS].forEach(function (folder) {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
  });
  ENV.PATH = PLYME_HOME;
  addRunDependency('plyme-storage');
  FS.syncfs(true, function (error) {
    if (error) err('Plyme: the browser storage cannot be read: ' + error);
    removeRunDependency('plyme-storage');
  });
  // The preloaded data is there only once every dependency is met.
  addOnPreMain(function () {
    var changed = plymeInstallDataFiles();
    var start = Module.plymeStartTrack;  // from the page address, {name, bytes}
    if (start) {
      FS.writeFile(PLYME_TRACKS + '/' + start.name, start.bytes);
      changed = true;
    }
    FS.chdir(PLYME_TRACKS);
    if (changed) plymePersist();
  });
});
