// The list box (boxStyle 1) and the combo box (boxStyle 0). The list shows
// as many rows as its height holds, with a scroll bar when the items need
// more; the combo box shows the chosen item and opens its list below on a
// click. Choosing an item calls the instance's onChange with its value.
// Colours c: track, bar, face, arrow, background, row background, text,
// selection, selected text.
#initclip
function VC8List() {
    this.items = [];
    this.picked = [];
    this.top = 0;
    this.chosen = -1;
    this.opened = false;
}
VC8List.prototype = new MovieClip();
VC8List.ROW = 20;
VC8List.HEAD = 22;
VC8List.BAR = 16;
VC8List.prototype.color = function(i, fallback) {
    return this.c == undefined || this.c[i] == undefined ? fallback : this.c[i];
};
VC8List.prototype.rect = function(x, y, w, h, fill) {
    this.beginFill(fill, 100);
    this.moveTo(x, y);
    this.lineTo(x + w, y);
    this.lineTo(x + w, y + h);
    this.lineTo(x, y + h);
    this.lineTo(x, y);
    this.endFill();
};
VC8List.prototype.isCombo = function() {
    return this.boxStyle == 0;
};
// The list's top edge and height within the clip.
VC8List.prototype.listTop = function() {
    return this.isCombo() ? VC8List.HEAD : 0;
};
VC8List.prototype.listHeight = function() {
    return Math.max(VC8List.ROW, this.height - this.listTop());
};
VC8List.prototype.rowCount = function() {
    return Math.max(1, Math.floor(this.listHeight() / VC8List.ROW));
};
VC8List.prototype.hasBar = function() {
    return this.items.length > this.rowCount() || this.autoHide == 0;
};
VC8List.prototype.setItems = function(items, multiple, format) {
    this.items = items == undefined ? [] : items;
    this.multiple = multiple;
    this.format = format;
    this.picked = [];
    this.top = 0;
    this.chosen = -1;
    var rows = this.rowCount();
    for (var r = 0; r < rows; r++) {
        this.createTextField("row" + r, 10 + r, 2, this.listTop() + r * VC8List.ROW, this.width - 4, VC8List.ROW);
        this["row" + r].selectable = false;
    }
    if (this.isCombo()) {
        this.createTextField("head", 5, 2, 1, this.width - VC8List.HEAD - 2, VC8List.HEAD - 2);
        this.head.selectable = false;
    }
    this.drawBox();
};
VC8List.prototype.showText = function(field, text, color) {
    field.text = text;
    if (this.format != undefined)
        field.setTextFormat(this.format);
    field.textColor = color;
};
VC8List.prototype.drawArrow = function(x, y, down) {
    this.beginFill(this.color(3, 0x6d879e), 100);
    var m = VC8List.BAR / 2;
    if (down) {
        this.moveTo(x + 4, y + 6);
        this.lineTo(x + VC8List.BAR - 4, y + 6);
        this.lineTo(x + m, y + VC8List.BAR - 5);
    } else {
        this.moveTo(x + 4, y + VC8List.BAR - 5);
        this.lineTo(x + VC8List.BAR - 4, y + VC8List.BAR - 5);
        this.lineTo(x + m, y + 5);
    }
    this.endFill();
};
VC8List.prototype.drawBox = function() {
    var w = this.width, rows = this.rowCount(), shown = !this.isCombo() || this.opened;
    var top = this.listTop(), h = this.listHeight();
    this.clear();
    this.lineStyle(0, 0x404040, 100);
    if (this.isCombo()) {
        this.rect(0, 0, w, VC8List.HEAD, this.color(4, 0xffffff));
        this.rect(w - VC8List.HEAD, 0, VC8List.HEAD, VC8List.HEAD, this.color(2, 0xb8d8e6));
        this.drawArrow(w - VC8List.HEAD + 3, 3, true);
        this.showText(this.head, this.chosen < 0 ? "" : this.items[this.chosen].label, this.color(6, 0));
    }
    if (shown)
        this.rect(0, top, w, h, this.color(5, 0xfffcf0));
    this.lineStyle();
    var bar = this.hasBar();
    var textWidth = w - 4 - (bar ? VC8List.BAR : 0);
    for (var r = 0; r < rows; r++) {
        var field = this["row" + r], i = this.top + r;
        field._visible = shown && i < this.items.length;
        field._width = textWidth;
        if (!field._visible)
            continue;
        var picked = this.picked[i] == true;
        if (picked)
            this.rect(1, top + r * VC8List.ROW, textWidth + 2, VC8List.ROW, this.color(7, 0x606060));
        this.showText(field, this.items[i].label, picked ? this.color(8, 0xffffff) : this.color(6, 0));
    }
    if (shown && bar) {
        var x = w - VC8List.BAR;
        this.rect(x, top, VC8List.BAR, h, this.color(0, 0x6d879e));
        this.rect(x, top, VC8List.BAR, VC8List.BAR, this.color(2, 0xb8d8e6));
        this.rect(x, top + h - VC8List.BAR, VC8List.BAR, VC8List.BAR, this.color(2, 0xb8d8e6));
        this.drawArrow(x, top, false);
        this.drawArrow(x, top + h - VC8List.BAR, true);
        var room = h - 2 * VC8List.BAR, extra = this.items.length - rows;
        if (extra > 0 && room > 8) {
            var thumb = Math.max(8, room * rows / this.items.length);
            this.rect(x + 2, top + VC8List.BAR + (room - thumb) * this.top / extra, VC8List.BAR - 4, thumb,
                this.color(1, 0xb8d8e6));
        }
    }
};
VC8List.prototype.scrollBy = function(rows) {
    var last = Math.max(0, this.items.length - this.rowCount());
    this.top = Math.max(0, Math.min(last, this.top + rows));
    this.drawBox();
};
VC8List.prototype.getValue = function() {
    return this.chosen < 0 ? undefined : this.items[this.chosen].value;
};
VC8List.prototype.getSelectedIndex = function() {
    return this.chosen;
};
VC8List.prototype.choose = function(i) {
    if (this.multiple && !this.isCombo()) {
        this.picked[i] = this.picked[i] != true;
    } else {
        this.picked = [];
        this.picked[i] = true;
    }
    this.chosen = i;
    this.opened = false;
    this.drawBox();
    if (this.onChange != undefined)
        this.onChange(this.items[i].value);
};
VC8List.prototype.onPress = function() {
    var x = this._xmouse, y = this._ymouse - this.listTop();
    if (this.isCombo() && y < 0) {
        this.opened = !this.opened;
        this.drawBox();
        return;
    }
    var h = this.listHeight();
    if (this.hasBar() && x >= this.width - VC8List.BAR) {
        var rows = this.rowCount();
        if (y < VC8List.BAR)
            this.scrollBy(-1);
        else if (y >= h - VC8List.BAR)
            this.scrollBy(1);
        else
            this.scrollBy(y < h / 2 ? -rows : rows);
        return;
    }
    var i = this.top + Math.floor(y / VC8List.ROW);
    if (i >= 0 && i < this.items.length && y < this.rowCount() * VC8List.ROW)
        this.choose(i);
};
Object.registerClass("VC8_ComboBox", VC8List);
#endinitclip
