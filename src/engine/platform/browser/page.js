// The page's side of the program: the query string is its command line (?autoplay&seed=5 is
// --autoplay --seed 5), except speed=K, the game frames played per repaint (for tests), and
// input=ADDRESS, a script of touches fetched from the site (a recorded session replays), and
// renderer=software, SDL's own renderer on a 2D canvas instead of WebGL (it draws as the
// desktop's headless run does, for comparing frames); the
// browser's history back is the device's back key. (Sound needs nothing here: SDL's audio
// context starts suspended, silent, and SDL resumes it at the first touch or key, as browsers
// require.)
(function () {
  var args = [];
  var inputAddress = null;
  var inputPath = '/input/script.txt';
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    if (key === 'speed') {
      if (/^[0-9]{1,4}$/.test(value) && +value >= 1) {
        Module['relicyardSpeed'] = +value;
      } else {
        console.error('relicyard: speed: expected a whole number from 1 to 9999');
      }
      return;
    }
    if (key === 'renderer') {
      Module['preRun'] = [].concat(Module['preRun'] || [], function () {
        ENV['SDL_RENDER_DRIVER'] = value;
      });
      return;
    }
    if (key === 'input') {
      inputAddress = value;
      value = inputPath;
    }
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;

  // A script that cannot be fetched is left missing, and the program says so.
  if (inputAddress !== null) {
    Module['preRun'] = [].concat(Module['preRun'] || [], function () {
      addRunDependency('relicyard-input');
      fetch(inputAddress)
          .then(function (response) {
            if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
            return response.text();
          })
          .then(function (text) {
            FS.mkdirTree('/input');
            FS.writeFile(inputPath, text);
          })
          .catch(function (error) {
            console.error('relicyard: input: cannot fetch ' + inputAddress + ': ' + error.message);
          })
          .finally(function () {
            removeRunDependency('relicyard-input');
          });
    });
  }

  // A program that stops before its first frame (a bad flag: main returns its code and one line
  // on stderr) would leave the loading bar up for ever: the page shows that line instead.
  var lastProblem = '';
  var printProblem = Module['printErr'] || console.error.bind(console);
  Module['printErr'] = function (text) {
    lastProblem = String(text);
    printProblem(text);
  };
  Module['postRun'] = [].concat(Module['postRun'] || [], function () {
    // Set only when main returned; a game that plays leaves main through its repaint loop.
    if (typeof EXITSTATUS !== 'number') return;
    var message = lastProblem || 'relicyard: stopped with exit code ' + EXITSTATUS;
    if (Module['relicyardStopped']) Module['relicyardStopped'](EXITSTATUS, message);
  });

  // The page keeps one entry of its own in the history: going back from it is the back key,
  // and the entry is put back for the next time.
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    window.history.pushState({relicyard: true}, '');
    window.addEventListener('popstate', function () {
      window.history.pushState({relicyard: true}, '');
      if (Module['_relicyard_back']) Module['_relicyard_back']();
    });
  });
})();
