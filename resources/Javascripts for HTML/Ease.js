/* Pellwick HTML5 runtime: easing curves of the frame tweens and the options
 * a tween takes. An easing maps the part of the tween gone (0 to 1) to the
 * part of the change made. */
(function (window) {
  "use strict";
  function power(n) {
    return {
      IN: function (k) { return Math.pow(k, n); },
      OUT: function (k) { return 1 - Math.pow(1 - k, n); },
      IN_OUT: function (k) { return k < 0.5 ? Math.pow(2 * k, n) / 2 : 1 - Math.pow(2 - 2 * k, n) / 2; }
    };
  }
  var quad = power(2), cubic = power(3);
  var Ease = {
    LINEAR: function (k) { return k; },
    // Slow at both ends, as a half turn of a wheel seen from the side.
    IN_OUT_COS: function (k) { return (1 - Math.cos(Math.PI * k)) / 2; },
    IN_COS: function (k) { return 1 - Math.cos(Math.PI * k / 2); },
    OUT_COS: function (k) { return Math.sin(Math.PI * k / 2); },
    IN_QUAD: quad.IN, OUT_QUAD: quad.OUT, IN_OUT_QUAD: quad.IN_OUT,
    IN_CUBIC: cubic.IN, OUT_CUBIC: cubic.OUT, IN_OUT_CUBIC: cubic.IN_OUT
  };
  // Options of a tween, joined with "|".
  var TweenOptions = {
    // The values are colours 0xRRGGBB: each channel moves on its own.
    COLOR_RGB: 1,
    // The property is a path below the object, such as "src[4]".
    EVAL_PROP: 2
  };
  window.Ease = Ease;
  window.TweenOptions = TweenOptions;
})(window);
