// The push button: a bevelled face with its label, pressed in while the
// mouse is down over it; a click calls the instance's onClick.
#initclip
function VC8Button() {
    this.pressed = false;
    this.drawFace();
}
VC8Button.prototype = new MovieClip();
VC8Button.prototype.drawFace = function() {
    var w = this.width, h = this.height;
    if (w == undefined || h == undefined)
        return;
    var t = this.s == undefined ? 2 : this.s[0];
    this.clear();
    this.lineStyle(0, 0x404040, 100);
    this.beginFill(this.c == undefined ? 0xb8d8e6 : this.c[0], 100);
    this.moveTo(0, 0);
    this.lineTo(w, 0);
    this.lineTo(w, h);
    this.lineTo(0, h);
    this.lineTo(0, 0);
    this.endFill();
    if (t > 0 && w > 2 * t && h > 2 * t) {
        this.lineStyle(t, this.pressed ? 0x404040 : 0xffffff, 50);
        this.moveTo(t, h - t);
        this.lineTo(t, t);
        this.lineTo(w - t, t);
        // A new line style starts where the pen is in some players, at the
        // corner in others: the pen is put back first.
        this.lineStyle(t, this.pressed ? 0xffffff : 0x404040, 50);
        this.moveTo(w - t, t);
        this.lineTo(w - t, h - t);
        this.lineTo(t, h - t);
    }
};
VC8Button.prototype.setLabel = function(text, format) {
    if (this.labelField == undefined) {
        this.createTextField("labelField", 1, 0, 0, this.width, this.height);
        this.labelField.selectable = false;
    }
    var f = this.labelField;
    f.text = text;
    if (format != undefined)
        f.setTextFormat(format);
    // Centred by its measured size, whatever alignment the format asks.
    f._width = Math.min(this.width, f.textWidth + 5);
    f._height = f.textHeight + 4;
    f._x = (this.width - f._width) / 2;
    f._y = (this.height - f._height) / 2;
    this.drawFace();
};
VC8Button.prototype.onPress = function() {
    this.pressed = true;
    this.drawFace();
};
VC8Button.prototype.onRelease = function() {
    this.pressed = false;
    this.drawFace();
    if (this.onClick != undefined)
        this.onClick();
};
VC8Button.prototype.onReleaseOutside = function() {
    this.pressed = false;
    this.drawFace();
};
Object.registerClass("VC8_Button", VC8Button);
#endinitclip
