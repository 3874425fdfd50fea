// The gradient bar preloader's first frame: the settings, then a bottom
// shape ("os_") and a top shape ("is_") that fills as the movie loads, each
// with its line and gradient, and a text of the progress; made once and
// kept while the first two frames loop.
import flash.display.Shape;
import flash.display.Sprite;
import flash.geom.Matrix;
import flash.text.TextField;
import flash.text.TextFormat;
import flash.utils.getTimer;
var _pl_:Object = new Object();
_pl_.dx = 0;
_pl_.dy = 0;
_pl_.progress_type = 0;
_pl_.line_thickness = 2;
_pl_.text_format = new TextFormat('Verdana', 11, 5592405, 1);
_pl_.text_align = 2;
_pl_.display = 2;
_pl_.os_width = 100;
_pl_.os_height = 10;
_pl_.os_line_color = 10066329;
_pl_.os_line_alpha = 30;
_pl_.os_fill_type = 1;
_pl_.os_fill_colors = [];
_pl_.os_fill_alphas = [];
_pl_.os_fill_ratios = [];
_pl_.os_roundness = 100;
_pl_.is_padding = 0;
_pl_.is_line_color = 10066329;
_pl_.is_line_alpha = 30;
_pl_.is_fill_type = 1;
_pl_.is_fill_colors = [];
_pl_.is_fill_alphas = [];
_pl_.is_fill_ratios = [];
_pl_.is_roundness = 100;
_pl_.bytes_per_ms = 25.6;
// customize here
if (this['pl_'] == null) {
    var pl_view:Sprite = new Sprite();
    pl_view.x = stage.stageWidth / 2 + _pl_.dx - _pl_.os_width / 2;
    pl_view.y = stage.stageHeight / 2 + _pl_.dy - _pl_.os_height / 2;
    var pl_shapes:Array = [new Shape(), new Shape()];
    var pl_prefixes:Array = ['os_', 'is_'];
    for (var pl_n:int = 0; pl_n < 2; pl_n++) {
        var pl_p:String = pl_prefixes[pl_n];
        var pl_inset:Number = pl_n == 0 ? 0 : _pl_.is_padding;
        var pl_w:Number = Math.max(0, _pl_.os_width - 2 * pl_inset);
        var pl_h:Number = Math.max(0, _pl_.os_height - 2 * pl_inset);
        var pl_g:Object = pl_shapes[pl_n].graphics;
        pl_g.lineStyle(_pl_.line_thickness, _pl_[pl_p + 'line_color'], _pl_[pl_p + 'line_alpha'] / 100);
        var pl_colors:Array = _pl_[pl_p + 'fill_colors'];
        if (pl_colors.length > 0) {
            var pl_alphas:Array = [];
            for (var pl_a:int = 0; pl_a < _pl_[pl_p + 'fill_alphas'].length; pl_a++)
                pl_alphas.push(_pl_[pl_p + 'fill_alphas'][pl_a] / 255);
            var pl_box:Matrix = new Matrix();
            pl_box.createGradientBox(pl_w, pl_h, _pl_[pl_p + 'fill_type'] == 1 ? Math.PI / 2 : 0, 0, 0);
            pl_g.beginGradientFill(_pl_[pl_p + 'fill_type'] == 2 ? 'radial' : 'linear', pl_colors, pl_alphas,
                                   _pl_[pl_p + 'fill_ratios'], pl_box);
        }
        pl_g.drawRoundRect(0, 0, pl_w, pl_h, Math.min(pl_w, pl_h) * _pl_[pl_p + 'roundness'] / 100);
        if (pl_colors.length > 0)
            pl_g.endFill();
        pl_shapes[pl_n].x = pl_shapes[pl_n].y = pl_inset;
        pl_view.addChild(pl_shapes[pl_n]);
    }
    var pl_bar:Shape = pl_shapes[1];
    var pl_mask:Shape = new Shape();
    pl_view.addChild(pl_mask);
    pl_bar.mask = pl_mask;
    var pl_text:TextField = new TextField();
    pl_text.autoSize = 'left';
    pl_text.selectable = false;
    pl_text.defaultTextFormat = _pl_.text_format;
    pl_view.addChild(pl_text);
    addChild(pl_view);
    _pl_.view = pl_view;
    _pl_.mask = pl_mask;
    _pl_.text = pl_text;
    _pl_.start = getTimer();
    this['pl_'] = _pl_;
}
