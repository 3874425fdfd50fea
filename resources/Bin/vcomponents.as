// The run-time classes of components placed without a library clip. The
// movie places an empty clip under the component's name; the frame's
// conversion script turns it into one of these and gives it its size,
// label and look ("myStyle", a VStyleFormat).
MovieClip.prototype.vConvertMC = function(className, props) {
    var made = _global[className];
    if (made == undefined)
        return;
    this.__proto__ = made.prototype;
    if (props != undefined)
        for (var key in props)
            this[key] = props[key];
    made.call(this);
};
ASSetPropFlags(MovieClip.prototype, "vConvertMC", 1);

_global.VComponentBase = function() {};
VComponentBase.prototype = new MovieClip();
VComponentBase.prototype.styleValue = function(field, fallback) {
    var s = this.componentStyle;
    return s == undefined || s[field] == undefined ? fallback : s[field];
};
VComponentBase.prototype.setStyle = function(style) {
    // The style object is shared and changed for the next component: keep
    // a copy of its fields.
    var own = new Object();
    for (var key in style)
        own[key] = style[key];
    this.componentStyle = own;
    this.redraw();
};
VComponentBase.prototype.textFormat = function() {
    return new TextFormat(this.styleValue("textFont", "Arial"), this.styleValue("textSize", 12),
        this.styleValue("textColor", 0));
};
VComponentBase.prototype.box = function(x, y, w, h, fill, alpha) {
    this.beginFill(fill, alpha == undefined ? 100 : alpha);
    this.moveTo(x, y);
    this.lineTo(x + w, y);
    this.lineTo(x + w, y + h);
    this.lineTo(x, y + h);
    this.lineTo(x, y);
    this.endFill();
};
VComponentBase.prototype.field = function(name, depth, x, y, w, h) {
    if (this[name] == undefined) {
        this.createTextField(name, depth, x, y, w, h);
        this[name].selectable = false;
    }
    return this[name];
};
VComponentBase.prototype.redraw = function() {};

// The push button: setSize, setLabel, setStyle; a click calls onClick.
_global.VPushButton = function() {
    if (this.width == undefined)
        this.width = 100;
    if (this.height == undefined)
        this.height = 22;
    if (this.labelText == undefined)
        this.labelText = "";
    this.redraw();
};
VPushButton.prototype = new VComponentBase();
VPushButton.prototype.setSize = function(w, h) {
    this.width = w;
    this.height = h;
    this.redraw();
};
VPushButton.prototype.setLabel = function(text) {
    this.labelText = text;
    this.redraw();
};
VPushButton.prototype.redraw = function() {
    this.clear();
    this.lineStyle(0, this.styleValue("border", 0x404040), 100);
    this.box(0, 0, this.width, this.height, this.styleValue("face", 0xc0c0c0));
    var f = this.field("labelField", 1, 0, 0, this.width, this.height);
    f._width = this.width;
    f.text = this.labelText;
    var format = this.textFormat();
    format.align = "center";
    f.setTextFormat(format);
    f._height = f.textHeight + 4;
    f._y = (this.height - f._height) / 2;
};
VPushButton.prototype.onRelease = function() {
    if (this.onClick != undefined)
        this.onClick();
};

// The check box: a 12-pixel box with its label to the right; a click ticks
// or clears it and calls onChange. getValue answers whether it is ticked.
_global.VCheckBox = function() {
    this.checked = false;
    if (this.labelText == undefined)
        this.labelText = "";
    this.redraw();
};
VCheckBox.prototype = new VComponentBase();
VCheckBox.SIZE = 12;
VCheckBox.prototype.setLabel = function(text) {
    this.labelText = text;
    this.redraw();
};
VCheckBox.prototype.getValue = function() {
    return this.checked;
};
VCheckBox.prototype.setValue = function(checked) {
    this.checked = checked == true;
    this.redraw();
};
VCheckBox.prototype.redraw = function() {
    var k = VCheckBox.SIZE;
    this.clear();
    var f = this.field("labelField", 1, k + 4, -3, 200, 20);
    f.text = this.labelText;
    f.setTextFormat(this.textFormat());
    f._width = f.textWidth + 6;
    // The label takes clicks as the box does.
    this.box(k, -2, f._width + 4, k + 4, 0xffffff, 0);
    this.lineStyle(0, this.styleValue("border", 0), 100);
    this.box(0, 0, k, k, this.styleValue("background", 0xffffff));
    if (this.checked) {
        this.lineStyle(2, this.styleValue("check", 0x000000), 100);
        this.moveTo(2, k / 2);
        this.lineTo(k / 2 - 1, k - 3);
        this.lineTo(k - 2, 2);
    }
};
VCheckBox.prototype.onRelease = function() {
    this.setValue(!this.checked);
    if (this.onChange != undefined)
        this.onChange();
};

// The list box: rowcount rows of 18 pixels; addItem(label, value); a click
// on a row selects it and calls onChange. getValue answers its value.
_global.VListBox = function() {
    this.items = new Array();
    this.chosen = -1;
    this.top = 0;
    if (this.width == undefined)
        this.width = 100;
    if (this.rowcount == undefined || this.rowcount < 1)
        this.rowcount = 4;
    this.redraw();
};
VListBox.prototype = new VComponentBase();
VListBox.ROW = 18;
VListBox.prototype.addItem = function(label, value) {
    this.items.push({label: label, value: value});
    this.redraw();
};
VListBox.prototype.getValue = function() {
    return this.chosen < 0 ? undefined : this.items[this.chosen].value;
};
VListBox.prototype.getSelectedIndex = function() {
    return this.chosen;
};
VListBox.prototype.redraw = function() {
    var rows = this.rowcount, h = rows * VListBox.ROW;
    this.clear();
    this.lineStyle(0, this.styleValue("border", 0x404040), 100);
    this.box(0, 0, this.width, h, this.styleValue("background", 0xffffff));
    this.lineStyle();
    for (var r = 0; r < rows; r++) {
        var i = this.top + r;
        var f = this.field("row" + r, 10 + r, 2, r * VListBox.ROW, this.width - 4, VListBox.ROW);
        f._visible = i < this.items.length;
        if (!f._visible)
            continue;
        var picked = i == this.chosen;
        if (picked)
            this.box(1, r * VListBox.ROW, this.width - 2, VListBox.ROW, this.styleValue("selection", 0x606060));
        f.text = this.items[i].label;
        f.setTextFormat(this.textFormat());
        f.textColor = picked ? this.styleValue("textSelected", 0xffffff) : this.styleValue("textColor", 0);
    }
};
VListBox.prototype.onRelease = function() {
    var i = this.top + Math.floor(this._ymouse / VListBox.ROW);
    if (i < 0 || i >= this.items.length)
        return;
    this.chosen = i;
    this.redraw();
    if (this.onChange != undefined)
        this.onChange();
};

// The scroll pane: a framed box showing a picture or movie file it loads,
// cut to the box; with allowDragging the content follows a drag within it.
_global.VScrollPane = function() {
    if (this.width == undefined)
        this.width = 100;
    if (this.height == undefined)
        this.height = 100;
    this.createEmptyMovieClip("content", 1);
    this.createEmptyMovieClip("window", 2);
    this.box.call(this.window, 0, 0, this.width, this.height, 0);
    this.content.setMask(this.window);
    this.redraw();
};
VScrollPane.prototype = new VComponentBase();
VScrollPane.prototype.redraw = function() {
    this.clear();
    this.lineStyle(0, this.styleValue("border", 0x404040), 100);
    this.box(0, 0, this.width, this.height, this.styleValue("background", 0xffffff));
};
// The stored path may name its folders with backslashes.
VScrollPane.prototype.loadContent = function(path) {
    var url = path.split("\\").join("/");
    var pane = this;
    var holder = this.content.createEmptyMovieClip("file", 1);
    var loader = new MovieClipLoader();
    loader.addListener({onLoadInit: function(target) {
        pane.contentWidth = target._width;
        pane.contentHeight = target._height;
    }});
    loader.loadClip(url, holder);
};
VScrollPane.prototype.onPress = function() {
    if (!this.allowDragging || this.contentWidth == undefined)
        return;
    var left = Math.min(0, this.width - this.contentWidth), top = Math.min(0, this.height - this.contentHeight);
    this.content.startDrag(false, left, top, 0, 0);
};
VScrollPane.prototype.onRelease = VScrollPane.prototype.onReleaseOutside = function() {
    this.content.stopDrag();
};
