/* Pellwick HTML5 runtime: a picture that an effect script drives. It draws
 * as any picture; action({at: frame, property: value, ...}) sets the named
 * properties from that frame on, and action({at: frame, reset: true}) puts
 * back the values it had when declared. Needs Core.js. */
(function (window) {
  "use strict";
  var D = window.D;
  function ImageEffect(name, place) {
    D.call(this, D.BITMAP, name, place);
    this.steps = [];
  }
  ImageEffect.prototype = Object.create(D.prototype);
  ImageEffect.prototype.constructor = ImageEffect;
  ImageEffect.prototype.action = function (o) {
    if (o) this.steps.push(o);
    this.steps.sort(function (a, b) { return (a.at | 0) - (b.at | 0); });
    return this;
  };
  ImageEffect.prototype.seek = function (frame) {
    if (!this.initial) {
      this.initial = { x: this.x, y: this.y, scaleX: this.scaleX, scaleY: this.scaleY,
                       rotation: this.rotation, alpha: this.alpha };
    }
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
