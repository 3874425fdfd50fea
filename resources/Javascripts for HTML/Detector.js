/* Pellwick HTML5 runtime: what the browser can draw a 3D scene with. */
(function (window) {
  "use strict";
  function webgl() {
    try {
      var canvas = document.createElement("canvas");
      return !!(window.WebGLRenderingContext && (canvas.getContext("webgl") || canvas.getContext("experimental-webgl")));
    } catch (e) {
      return false;
    }
  }
  window.Detector = {
    canvas: !!window.CanvasRenderingContext2D,
    webgl: webgl(),
    workers: !!window.Worker,
    fileapi: !!(window.File && window.FileReader && window.FileList && window.Blob),
    // A note in place of a scene the browser cannot draw.
    addGetWebGLMessage: function (parent) {
      var note = document.createElement("div");
      note.textContent = "This browser cannot show 3D scenes (WebGL).";
      (parent || document.body).appendChild(note);
    }
  };
})(window);
