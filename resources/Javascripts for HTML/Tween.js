/* Pellwick HTML5 runtime: tweens of object properties for the 3D scenes,
 * with the easing curves the 3D effects name (TWEEN.Easing.Quadratic.In and
 * so on). TWEEN.update(time) moves every started tween. */
(function (window) {
  "use strict";
  var running = [];
  function now() { return window.performance && performance.now ? performance.now() : Date.now(); }
  function family(inCurve) {
    return {
      In: inCurve,
      Out: function (k) { return 1 - inCurve(1 - k); },
      InOut: function (k) { return k < 0.5 ? inCurve(2 * k) / 2 : 1 - inCurve(2 - 2 * k) / 2; }
    };
  }
  function power(n) { return family(function (k) { return Math.pow(k, n); }); }
  function bounceOut(k) {
    if (k < 1 / 2.75) return 7.5625 * k * k;
    if (k < 2 / 2.75) return 7.5625 * (k -= 1.5 / 2.75) * k + 0.75;
    if (k < 2.5 / 2.75) return 7.5625 * (k -= 2.25 / 2.75) * k + 0.9375;
    return 7.5625 * (k -= 2.625 / 2.75) * k + 0.984375;
  }
  var Easing = {
    Linear: { None: function (k) { return k; } },
    Quadratic: power(2), Cubic: power(3), Quartic: power(4), Quintic: power(5),
    Sinusoidal: family(function (k) { return 1 - Math.cos(k * Math.PI / 2); }),
    Exponential: family(function (k) { return k === 0 ? 0 : Math.pow(1024, k - 1); }),
    Circular: family(function (k) { return 1 - Math.sqrt(1 - k * k); }),
    Elastic: family(function (k) {
      return k === 0 || k === 1 ? k : -Math.pow(2, 10 * (k - 1)) * Math.sin((k - 1.1) * 5 * Math.PI);
    }),
    Back: family(function (k) { var s = 1.70158; return k * k * ((s + 1) * k - s); }),
    Bounce: family(function (k) { return 1 - bounceOut(1 - k); })
  };
  function Tween(object) {
    this._object = object;
    this._from = {};
    this._to = {};
    this._duration = 1000;
    this._easing = Easing.Linear.None;
    this._repeat = 0;
    this._yoyo = false;
    this._start = 0;
    this._onUpdate = null;
  }
  Tween.prototype = {
    to: function (properties, duration) {
      this._to = properties;
      if (duration !== undefined) this._duration = Math.max(1, duration);
      return this;
    },
    easing: function (curve) { if (typeof curve === "function") this._easing = curve; return this; },
    repeat: function (times) { this._repeat = times; return this; },
    yoyo: function (on) { this._yoyo = !!on; return this; },
    onUpdate: function (callback) { this._onUpdate = callback; return this; },
    start: function (time) {
      this._start = time === undefined ? now() : time;
      for (var p in this._to) this._from[p] = Number(this._object[p]) || 0;
      if (running.indexOf(this) < 0) running.push(this);
      return this;
    },
    stop: function () { var i = running.indexOf(this); if (i >= 0) running.splice(i, 1); return this; },
    update: function (time) {
      var elapsed = (time - this._start) / this._duration;
      if (elapsed < 0) return true;
      var done = elapsed >= 1;
      if (done && this._repeat > 0) {
        var turns = Math.floor(elapsed);
        if (this._repeat !== Infinity) this._repeat = Math.max(0, this._repeat - turns);
        this._start += turns * this._duration;
        elapsed -= turns;
        if (this._yoyo && turns % 2 === 1) {
          for (var q in this._to) { var t = this._to[q]; this._to[q] = this._from[q]; this._from[q] = t; }
        }
        done = false;
      }
      var k = this._easing(Math.min(1, elapsed));
      for (var p in this._to) this._object[p] = this._from[p] + (this._to[p] - this._from[p]) * k;
      if (this._onUpdate) this._onUpdate.call(this._object, k);
      return !done;
    }
  };
  window.TWEEN = {
    Easing: Easing,
    Tween: Tween,
    update: function (time) {
      time = time === undefined ? now() : time;
      for (var i = 0; i < running.length; ) {
        if (running[i].update(time)) i++;
        else running.splice(i, 1);
      }
      return running.length > 0;
    },
    getAll: function () { return running.slice(); },
    removeAll: function () { running = []; }
  };
})(window);
