// The page around the game: a data folder kept in IndexedDB, the game's arguments from the
// address, a picture-only loading bar, full screen and sound from the first touch, and the
// offline cache.
'use strict';

const kDataFolder = '/data';
const params = new URLSearchParams(location.search);
const gameArguments = ['--data-dir', kDataFolder];
if (params.get('autoplay')) {
  gameArguments.push('--autoplay', params.get('autoplay'));
}
if (params.get('seed')) {
  gameArguments.push('--seed', params.get('seed'));
}
for (const setting of params.getAll('set')) {
  gameArguments.push('--set', setting);
}

// Writes to the data folder reach IndexedDB right after the task that wrote them (a preference
// save, a save file), one sync at a time.
const dataSync = { running: false, again: false, scheduled: false, done: 0 };
function syncDataFolder() {
  dataSync.scheduled = false;
  if (dataSync.running) {
    dataSync.again = true;
    return;
  }
  dataSync.running = true;
  FS.syncfs(false, (error) => {
    dataSync.running = false;
    if (error) {
      console.warn('Cannot save the data folder:', error);
    }
    dataSync.done++;
    if (dataSync.again) {
      dataSync.again = false;
      syncDataFolder();
    }
  });
}
function scheduleDataSync() {
  if (!dataSync.scheduled) {
    dataSync.scheduled = true;
    setTimeout(syncDataFolder, 0);
  }
}
function inDataFolder(path) {
  return typeof path === 'string' && path.startsWith(kDataFolder + '/');
}

function mountDataFolder() {
  FS.mkdir(kDataFolder);
  FS.mount(IDBFS, {}, kDataFolder);
  const write = FS.write;
  FS.write = function (stream, ...rest) {
    const written = write.call(this, stream, ...rest);
    if (inDataFolder(stream.path)) {
      scheduleDataSync();
    }
    return written;
  };
  for (const name of ['unlink', 'rename']) {
    const original = FS[name];
    FS[name] = function (path, ...rest) {
      const result = original.call(this, path, ...rest);
      if (inDataFolder(path)) {
        scheduleDataSync();
      }
      return result;
    };
  }
  addRunDependency('data-folder');
  FS.syncfs(true, (error) => {
    if (error) {
      console.warn('Cannot read the data folder:', error);
    }
    removeRunDependency('data-folder');
  });
}

const fill = document.querySelector('#loading .fill');
let dependencies = 0;
var Module = {
  arguments: gameArguments,
  canvas: document.getElementById('canvas'),
  preRun: [mountDataFolder],
  print: (text) => console.log(text),
  printErr: (text) => console.log(text),
  setStatus: (text) => {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (parts) {
      fill.style.width = (100 * parts[1] / parts[2]) + '%';
    }
  },
  monitorRunDependencies: (left) => {
    dependencies = Math.max(dependencies, left);
    if (left === 0) {
      fill.style.width = '100%';
    }
  },
  onRuntimeInitialized: () => {
    document.getElementById('loading').remove();
  },
  dataSync,
  framesPerTick: Number(params.get('speed')) || 1,
};

// Browsers give full screen and sound only in answer to a touch.
function onFirstTouch() {
  const root = document.documentElement;
  if (!document.fullscreenElement && root.requestFullscreen && !params.has('windowed')) {
    root.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
  }
  const audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state === 'suspended') {
    audio.resume();
  }
}
for (const type of ['pointerdown', 'touchstart', 'keydown']) {
  window.addEventListener(type, onFirstTouch, { capture: true, passive: true });
}
// A long press opens no menu and selects nothing; two fingers zoom nothing.
for (const type of ['contextmenu', 'selectstart', 'gesturestart']) {
  window.addEventListener(type, (event) => event.preventDefault());
}

if ('serviceWorker' in navigator && !params.has('nocache')) {
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
