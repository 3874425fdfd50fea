// The text message preloader's first frame: the settings, then the message
// with a bar under it, made once and kept while the first two frames loop.
import flash.display.Shape;
import flash.display.Sprite;
import flash.text.TextField;
import flash.text.TextFormat;
import flash.utils.getTimer;
var _pl_:Object = new Object();
_pl_.text_message = 'Loading';
_pl_.text_format = new TextFormat('Verdana', 10, 0, 0, 0);
_pl_.has_progress_bar = true;
_pl_.progress_bar_width = 80;
_pl_.progress_bar_height = 6;
_pl_.dx = 0;
_pl_.dy = 0;
_pl_.progress_bar_color = 0;
_pl_.progress_bar_transparency = 0;
_pl_.bytes_per_ms = 0;
// customize here
if (this['pl_'] == null) {
    var pl_view:Sprite = new Sprite();
    var pl_label:TextField = new TextField();
    pl_label.autoSize = 'left';
    pl_label.selectable = false;
    pl_label.defaultTextFormat = _pl_.text_format;
    pl_label.text = _pl_.text_message;
    var pl_cx:Number = stage.stageWidth / 2;
    var pl_cy:Number = stage.stageHeight / 2;
    pl_label.x = pl_cx - pl_label.width / 2;
    pl_label.y = pl_cy - pl_label.height;
    pl_view.addChild(pl_label);
    var pl_bar:Shape = new Shape();
    if (_pl_.has_progress_bar) {
        var pl_alpha:Number = 1 - _pl_.progress_bar_transparency / 100;
        var pl_frame:Shape = new Shape();
        pl_frame.graphics.lineStyle(1, _pl_.progress_bar_color & 0xFFFFFF, pl_alpha);
        pl_frame.graphics.drawRect(0, 0, _pl_.progress_bar_width, _pl_.progress_bar_height);
        pl_bar.graphics.beginFill(_pl_.progress_bar_color & 0xFFFFFF, pl_alpha);
        pl_bar.graphics.drawRect(0, 0, _pl_.progress_bar_width, _pl_.progress_bar_height);
        pl_bar.graphics.endFill();
        pl_frame.x = pl_bar.x = pl_cx + _pl_.dx - _pl_.progress_bar_width / 2;
        pl_frame.y = pl_bar.y = pl_cy + _pl_.dy + 5;
        pl_bar.scaleX = 0;
        pl_view.addChild(pl_frame);
        pl_view.addChild(pl_bar);
    }
    addChild(pl_view);
    _pl_.view = pl_view;
    _pl_.bar = pl_bar;
    _pl_.start = getTimer();
    this['pl_'] = _pl_;
}
