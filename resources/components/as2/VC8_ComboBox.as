// The list box (boxStyle 1) and the combo box (boxStyle 0). The list shows
// as many rows as its height holds, with a scroll bar when the items need
// more; the combo box shows the chosen item and opens its list below on a
// click. Choosing an item calls the instance's onChange with its value.
// Colours c: track, bar, face, arrow, background, row background, text,
// selection, selected text.
#initclip
function VListBox() {
    this.items = [];
    this.picked = [];
    this.top = 0;
    this.chosen = -1;
    this.opened = false;
}
VListBox.prototype = new MovieClip();
VListBox.ROW = 20;
VListBox.HEAD = 22;
VListBox.BAR = 16;
VListBox.prototype.color = function(i, fallback) {
    return this.c == undefined || this.c[i] == undefined ? fallback : this.c[i];
};
VListBox.prototype.rect = function(x, y, w, h, fill) {
    this.beginFill(fill, 100);
    this.moveTo(x, y);
    this.lineTo(x + w, y);
    this.lineTo(x + w, y + h);
    this.lineTo(x, y + h);
    this.lineTo(x, y);
    this.endFill();
};
VListBox.prototype.isCombo = function() {
    return this.boxStyle == 0;
};
// The list's top edge and height within the clip.
VListBox.prototype.listTop = function() {
    return this.isCombo() ? VListBox.HEAD : 0;
};
VListBox.prototype.listHeight = function() {
    return Math.max(VListBox.ROW, this.height - this.listTop());
};
VListBox.prototype.rowCount = function() {
    return Math.max(1, Math.floor(this.listHeight() / VListBox.ROW));
};
VListBox.prototype.hasBar = function() {
    return this.items.length > this.rowCount() || this.autoHide == 0;
};
VListBox.prototype.setItems = function(items, multiple, format) {
    this.items = items == undefined ? [] : items;
    this.multiple = multiple;
    this.format = format;
    this.picked = [];
    this.top = 0;
    this.chosen = -1;
    var rows = this.rowCount();
    for (var r = 0; r < rows; r++) {
        this.createTextField("row" + r, 10 + r, 2, this.listTop() + r * VListBox.ROW, this.width - 4, VListBox.ROW);
        this["row" + r].selectable = false;
    }
    if (this.isCombo()) {
        this.createTextField("head", 5, 2, 1, this.width - VListBox.HEAD - 2, VListBox.HEAD - 2);
        this.head.selectable = false;
    }
    this.drawBox();
};
VListBox.prototype.showText = function(field, text, color) {
    field.text = text;
    if (this.format != undefined)
        field.setTextFormat(this.format);
    field.textColor = color;
};
VListBox.prototype.drawArrow = function(x, y, down) {
    this.beginFill(this.color(3, 0x6d879e), 100);
    var m = VListBox.BAR / 2;
    if (down) {
        this.moveTo(x + 4, y + 6);
        this.lineTo(x + VListBox.BAR - 4, y + 6);
        this.lineTo(x + m, y + VListBox.BAR - 5);
    } else {
        this.moveTo(x + 4, y + VListBox.BAR - 5);
        this.lineTo(x + VListBox.BAR - 4, y + VListBox.BAR - 5);
        this.lineTo(x + m, y + 5);
    }
    this.endFill();
};
VListBox.prototype.drawBox = function() {
    var w = this.width, rows = this.rowCount(), shown = !this.isCombo() || this.opened;
    var top = this.listTop(), h = this.listHeight();
    this.clear();
    this.lineStyle(0, 0x404040, 100);
    if (this.isCombo()) {
        this.rect(0, 0, w, VListBox.HEAD, this.color(4, 0xffffff));
        this.rect(w - VListBox.HEAD, 0, VListBox.HEAD, VListBox.HEAD, this.color(2, 0xb8d8e6));
        this.drawArrow(w - VListBox.HEAD + 3, 3, true);
        this.showText(this.head, this.chosen < 0 ? "" : this.items[this.chosen].label, this.color(6, 0));
    }
    if (shown)
        this.rect(0, top, w, h, this.color(5, 0xfffcf0));
    this.lineStyle();
    var bar = this.hasBar();
    var textWidth = w - 4 - (bar ? VListBox.BAR : 0);
    for (var r = 0; r < rows; r++) {
        var field = this["row" + r], i = this.top + r;
        field._visible = shown && i < this.items.length;
        field._width = textWidth;
        if (!field._visible)
            continue;
        var picked = this.picked[i] == true;
        if (picked)
            this.rect(1, top + r * VListBox.ROW, textWidth + 2, VListBox.ROW, this.color(7, 0x606060));
        this.showText(field, this.items[i].label, picked ? this.color(8, 0xffffff) : this.color(6, 0));
    }
    if (shown && bar) {
        var x = w - VListBox.BAR;
        this.rect(x, top, VListBox.BAR, h, this.color(0, 0x6d879e));
        this.rect(x, top, VListBox.BAR, VListBox.BAR, this.color(2, 0xb8d8e6));
        this.rect(x, top + h - VListBox.BAR, VListBox.BAR, VListBox.BAR, this.color(2, 0xb8d8e6));
        this.drawArrow(x, top, false);
        this.drawArrow(x, top + h - VListBox.BAR, true);
        var room = h - 2 * VListBox.BAR, extra = this.items.length - rows;
        if (extra > 0 && room > 8) {
            var thumb = Math.max(8, room * rows / this.items.length);
            this.rect(x + 2, top + VListBox.BAR + (room - thumb) * this.top / extra, VListBox.BAR - 4, thumb,
                this.color(1, 0xb8d8e6));
        }
    }
};
VListBox.prototype.scrollBy = function(rows) {
    var last = Math.max(0, this.items.length - this.rowCount());
    this.top = Math.max(0, Math.min(last, this.top + rows));
    this.drawBox();
};
VListBox.prototype.getValue = function() {
    return this.chosen < 0 ? undefined : this.items[this.chosen].value;
};
VListBox.prototype.getSelectedIndex = function() {
    return this.chosen;
};
VListBox.prototype.choose = function(i) {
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
VListBox.prototype.onPress = function() {
    var x = this._xmouse, y = this._ymouse - this.listTop();
    if (this.isCombo() && y < 0) {
        this.opened = !this.opened;
        this.drawBox();
        return;
    }
    var h = this.listHeight();
    if (this.hasBar() && x >= this.width - VListBox.BAR) {
        var rows = this.rowCount();
        if (y < VListBox.BAR)
            this.scrollBy(-1);
        else if (y >= h - VListBox.BAR)
            this.scrollBy(1);
        else
            this.scrollBy(y < h / 2 ? -rows : rows);
        return;
    }
    var i = this.top + Math.floor(y / VListBox.ROW);
    if (i >= 0 && i < this.items.length && y < this.rowCount() * VListBox.ROW)
        this.choose(i);
};
Object.registerClass("VC8_ComboBox", VListBox);
#endinitclip
