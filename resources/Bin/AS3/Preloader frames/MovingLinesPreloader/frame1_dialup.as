// The moving lines preloader's first frame: the settings, then a bar of
// slanted lines that move along while it fills, made once and kept while the
// first two frames loop.
import flash.display.Shape;
import flash.display.Sprite;
import flash.utils.getTimer;
var _pl_:Object = new Object();
_pl_.bar_width = 100;
_pl_.bar_height = 10;
_pl_.line_color = 4210752;
_pl_.bytes_per_ms = 5.66;
// customize here
if (this['pl_'] == null) {
    var pl_view:Sprite = new Sprite();
    pl_view.x = stage.stageWidth / 2 - _pl_.bar_width / 2;
    pl_view.y = stage.stageHeight / 2 - _pl_.bar_height / 2;
    var pl_frame:Shape = new Shape();
    pl_frame.graphics.lineStyle(1, _pl_.line_color, 1);
    pl_frame.graphics.drawRect(0, 0, _pl_.bar_width, _pl_.bar_height);
    var pl_lines:Shape = new Shape();
    pl_lines.graphics.lineStyle(2, _pl_.line_color, 0.6);
    for (var pl_i:Number = -_pl_.bar_height; pl_i < _pl_.bar_width + _pl_.bar_height; pl_i += 6) {
        pl_lines.graphics.moveTo(pl_i, _pl_.bar_height);
        pl_lines.graphics.lineTo(pl_i + _pl_.bar_height, 0);
    }
    var pl_bar:Shape = new Shape();
    pl_bar.graphics.beginFill(0, 1);
    pl_bar.graphics.drawRect(0, 0, _pl_.bar_width, _pl_.bar_height);
    pl_bar.graphics.endFill();
    pl_bar.scaleX = 0;
    pl_lines.mask = pl_bar;
    pl_view.addChild(pl_lines);
    pl_view.addChild(pl_bar);
    pl_view.addChild(pl_frame);
    addChild(pl_view);
    _pl_.view = pl_view;
    _pl_.bar = pl_bar;
    _pl_.lines = pl_lines;
    _pl_.start = getTimer();
    this['pl_'] = _pl_;
}
_pl_ = this['pl_'];
if (_pl_.lines != null)
    _pl_.lines.x = (_pl_.lines.x + 1) % 6;
