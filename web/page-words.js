// The page's own words, in the language that the program takes: the
// browser's first preferred one (de-AT is German), from the program's
// translation sources (page-build.js); English where there is none.
// lupdate reads this file for the texts it marks, so it keeps to the
// JavaScript that lupdate understands. It runs before the program's large
// script, and puts the words into the bar and the canvas's name at once: the
// bar shows none of index.html's English to a reader of another language
// while the program loads (page.css keeps the bar unseen until then).
'use strict';

// eslint-disable-next-line no-unused-vars
var PageWords = (function () {
  var first = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  var language = first.split('-')[0].toLowerCase();
  var translations = PageBuild.texts[language] || {};
  document.documentElement.lang = PageBuild.texts[language] ? language : 'en';

  // Marks a text for the translation sources.
  function QT_TRANSLATE_NOOP(context, text) {
    return text;
  }
  // The text in the page's language, with %1, %2... filled in as they are
  // ($& or $' in a link's value is no pattern of replace's).
  function tr(text) {
    var done = translations[text] || text;
    for (var i = 1; i < arguments.length; i++) done = done.replace('%' + i, filler(arguments[i]));
    return done;
  }
  function filler(value) {
    return function () {
      return value;
    };
  }

  return {
    loading: tr(QT_TRANSLATE_NOOP('Page', 'Loading the program…')),
    starting: tr(QT_TRANSLATE_NOOP('Page', 'Starting the program…')),
    notLoaded: function (reason) {
      return tr(QT_TRANSLATE_NOOP('Page', 'The program could not be loaded: %1'), reason);
    },
    noWebAssembly: tr(QT_TRANSLATE_NOOP('Page', 'This browser cannot run the program: it has no WebAssembly.')),
    noWebGL: tr(QT_TRANSLATE_NOOP('Page', 'This browser cannot show the program: WebGL is switched off or missing.')),
    download: tr(QT_TRANSLATE_NOOP('Page', 'Download result.txt')),
    remove: tr(QT_TRANSLATE_NOOP('Page', 'Delete result.txt')),
    question: tr(QT_TRANSLATE_NOOP('Page', 'Empty result.txt? Every block in it is then lost.')),
    notKept: tr(QT_TRANSLATE_NOOP('Page', "This browser may clear result.txt with the site's data when it needs room: download what you want to keep.")),
    updateReady: tr(QT_TRANSLATE_NOOP('Page', 'A new version of this page is ready.')),
    takeUpdate: tr(QT_TRANSLATE_NOOP('Page', 'Use the new version')),
    canvas: tr(QT_TRANSLATE_NOOP('Page', 'trisecant: the fields of the starting triangle, Button1, the four fields of the newest point and its measures, and the plot')),
    linkButton: tr(QT_TRANSLATE_NOOP('Page', 'Link to this triangle')),
    linkCopied: tr(QT_TRANSLATE_NOOP('Page', 'The link to this triangle is on the clipboard.')),
    linkShown: function (link) {
      return tr(QT_TRANSLATE_NOOP('Page', 'The link to this triangle: %1'), link);
    },
    linkNotRead: function (parts) {
      return tr(QT_TRANSLATE_NOOP('Page', 'Not read from the link: %1. A vertex is two numbers x,y with a decimal point, as in P1=0.5,0.3.'), parts);
    },
  };
})();

(function () {
  var texts = { 'download-result': PageWords.download, 'delete-result': PageWords.remove,
                'link-triangle': PageWords.linkButton, 'take-update': PageWords.takeUpdate,
                'status': PageWords.loading };
  for (var id in texts) document.getElementById(id).textContent = texts[id];
  document.getElementById('screen').setAttribute('aria-label', PageWords.canvas);
  document.documentElement.classList.add('worded');
})();
