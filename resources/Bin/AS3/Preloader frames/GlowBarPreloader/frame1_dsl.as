// The glow bar preloader's first frame: the settings, then a lined bar whose
// fill glows, with a drop shadow when asked, made once and kept while the
// first two frames loop.
import flash.display.Shape;
import flash.display.Sprite;
import flash.filters.DropShadowFilter;
import flash.filters.GlowFilter;
import flash.utils.getTimer;
var _pl_:Object = new Object();
_pl_.bar_width = 100;
_pl_.bar_height = 10;
_pl_.line_color = 32768;
_pl_.fill_color = 49280;
_pl_.glow_color = 65408;
_pl_.shadow = true;
_pl_.bytes_per_ms = 25.6;
// customize here
if (this['pl_'] == null) {
    var pl_view:Sprite = new Sprite();
    var pl_x:Number = stage.stageWidth / 2 - _pl_.bar_width / 2;
    var pl_y:Number = stage.stageHeight / 2 - _pl_.bar_height / 2;
    var pl_bar:Shape = new Shape();
    pl_bar.graphics.beginFill(_pl_.fill_color, 1);
    pl_bar.graphics.drawRect(0, 0, _pl_.bar_width, _pl_.bar_height);
    pl_bar.graphics.endFill();
    pl_bar.x = pl_x;
    pl_bar.y = pl_y;
    pl_bar.scaleX = 0;
    pl_bar.filters = [new GlowFilter(_pl_.glow_color, 1, 8, 8, 2)];
    var pl_frame:Shape = new Shape();
    pl_frame.graphics.lineStyle(1, _pl_.line_color, 1);
    pl_frame.graphics.drawRect(0, 0, _pl_.bar_width, _pl_.bar_height);
    pl_frame.x = pl_x;
    pl_frame.y = pl_y;
    if (_pl_.shadow)
        pl_frame.filters = [new DropShadowFilter(3, 45, 0, 0.5, 4, 4)];
    pl_view.addChild(pl_bar);
    pl_view.addChild(pl_frame);
    addChild(pl_view);
    _pl_.view = pl_view;
    _pl_.bar = pl_bar;
    _pl_.start = getTimer();
    this['pl_'] = _pl_;
}
