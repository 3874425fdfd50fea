/* Pellwick HTML5 runtime: a picture that an effect script drives. The
 * timeline's tweens place, turn, scale and fade it; the script's own x, y,
 * scaleX, scaleY, rotation and alpha move it from there, so a script that
 * drifts its picture drifts it from where the timeline stands it.
 * action({at: frame, property: value, ...}) sets the script's properties
 * from that frame on, and action({at: frame, reset: true}) puts back the
 * values they had when declared. Needs Core.js. */
(function (window) {
  "use strict";
  var D = window.D;
  var OWN = { x: 0, y: 0, scaleX: 1, scaleY: 1, rotation: 0, alpha: 1 };
  function copy(from) {
    var out = {};
    for (var k in OWN) out[k] = from[k];
    return out;
  }
  function ImageEffect(name, place) {
    D.call(this, D.BITMAP, name);
    // Where the timeline's tweens stand the picture.
    this.frame = copy(OWN);
    if (place) {
      if (place.x !== undefined) this.frame.x = place.x;
      if (place.y !== undefined) this.frame.y = place.y;
    }
    this.initial = copy(this);
    this.steps = [];
  }
  ImageEffect.prototype = Object.create(D.prototype);
  ImageEffect.prototype.constructor = ImageEffect;
  ImageEffect.prototype.setProp = function (prop, value, options) {
    if (OWN.hasOwnProperty(prop)) this.frame[prop] = value;
    else D.prototype.setProp.call(this, prop, value, options);
  };
  ImageEffect.prototype.getProp = function (prop) {
    return OWN.hasOwnProperty(prop) ? this.frame[prop] : D.prototype.getProp.call(this, prop);
  };
  ImageEffect.prototype.transform = function (ctx) {
    var f = this.frame;
    ctx.translate(f.x, f.y);
    if (f.rotation) ctx.rotate(f.rotation * Math.PI / 180);
    if (f.scaleX !== 1 || f.scaleY !== 1) ctx.scale(f.scaleX, f.scaleY);
    D.prototype.transform.call(this, ctx);
  };
  ImageEffect.prototype.draw = function (ctx, stage) {
    var own = this.alpha;
    this.alpha = Math.min(1, own) * Math.min(1, this.frame.alpha);
    try {
      D.prototype.draw.call(this, ctx, stage);
    } finally {
      this.alpha = own;
    }
  };
  ImageEffect.prototype.action = function (o) {
    if (o) this.steps.push(o);
    this.steps.sort(function (a, b) { return (a.at | 0) - (b.at | 0); });
    return this;
  };
  ImageEffect.prototype.seek = function (frame) {
    D.prototype.seek.call(this, frame);
    for (var i = 0; i < this.steps.length && (this.steps[i].at | 0) <= frame; i++) {
      var s = this.steps[i];
      for (var key in s) {
        if (key === "at") continue;
        if (key === "reset") { for (var k in this.initial) this[k] = this.initial[k]; continue; }
        this[key] = s[key];
      }
    }
  };
  window.ImageEffect = ImageEffect;
})(window);
