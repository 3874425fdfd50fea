// The slider: a track with a thumb the mouse drags along it, or puts down
// where the track is pressed; each new value calls the instance's onMove.
#initclip
function VC8Slider() {
    this.minimum = 0;
    this.maximum = 100;
    this.value = 0;
    this.dragging = false;
}
VC8Slider.prototype = new MovieClip();
VC8Slider.BAR = 19;
VC8Slider.THUMB = 11;
VC8Slider.prototype.box = function(along, across, length, thickness, color) {
    var x = along, y = across, w = length, h = thickness;
    if (!this.horizontal) {
        x = across;
        y = along;
        w = thickness;
        h = length;
    }
    this.beginFill(color, 100);
    this.moveTo(x, y);
    this.lineTo(x + w, y);
    this.lineTo(x + w, y + h);
    this.lineTo(x, y + h);
    this.lineTo(x, y);
    this.endFill();
};
VC8Slider.prototype.setSlider = function(minimum, maximum, start) {
    this.minimum = minimum;
    this.maximum = maximum;
    this.value = start;
    this.drawSlider();
};
VC8Slider.prototype.room = function() {
    return Math.max(1, this.length - VC8Slider.THUMB);
};
VC8Slider.prototype.drawSlider = function() {
    var span = this.maximum - this.minimum;
    var at = span == 0 ? 0 : (this.value - this.minimum) / span * this.room();
    var c = this.c == undefined ? [0xd8d8d8, 0xb0b0b0, 0x808080, 0xf0f0f0] : this.c;
    this.clear();
    this.lineStyle(0, 0x404040, 100);
    this.box(0, 0, this.length, VC8Slider.BAR, c[0]);
    this.lineStyle();
    this.box(2, VC8Slider.BAR / 2 - 2, this.length - 4, 4, c[1]);
    this.lineStyle(0, c[3], 100);
    this.box(at, 1, VC8Slider.THUMB, VC8Slider.BAR - 2, c[2]);
};
VC8Slider.prototype.follow = function() {
    var p = (this.horizontal ? this._xmouse : this._ymouse) - VC8Slider.THUMB / 2;
    p = Math.max(0, Math.min(this.room(), p));
    var v = this.minimum + Math.round(p / this.room() * (this.maximum - this.minimum));
    if (v == this.value)
        return;
    this.value = v;
    this.drawSlider();
    if (this.onMove != undefined)
        this.onMove(v);
};
VC8Slider.prototype.getValue = function() {
    return this.value;
};
VC8Slider.prototype.onPress = function() {
    this.dragging = true;
    this.follow();
};
VC8Slider.prototype.onMouseMove = function() {
    if (this.dragging)
        this.follow();
};
VC8Slider.prototype.onRelease = function() {
    this.dragging = false;
};
VC8Slider.prototype.onReleaseOutside = function() {
    this.dragging = false;
};
Object.registerClass("VC8_Slider", VC8Slider);
#endinitclip
