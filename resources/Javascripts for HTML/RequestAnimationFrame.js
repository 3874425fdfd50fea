/* Pellwick HTML5 runtime: a frame callback for browsers without one. */
(function (window) {
  "use strict";
  if (!window.requestAnimationFrame) {
    window.requestAnimationFrame = window.webkitRequestAnimationFrame || function (callback) {
      return window.setTimeout(function () { callback(Date.now()); }, 1000 / 60);
    };
  }
  if (!window.cancelAnimationFrame)
    window.cancelAnimationFrame = window.webkitCancelAnimationFrame || window.clearTimeout;
})(window);
