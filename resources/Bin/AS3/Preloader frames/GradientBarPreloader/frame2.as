// The gradient bar's second frame: the top shape shows the share loaded
// (left to right, bottom up or clockwise) and the text the progress; until
// the whole movie is there the playhead goes back to the first frame.
import flash.utils.getTimer;
var pl2_state:Object = this['pl_'];
var pl2_total:Number = loaderInfo.bytesTotal;
var pl2_loaded:Number = loaderInfo.bytesLoaded;
if (pl2_state.bytes_per_ms > 0)
    pl2_loaded = Math.min(pl2_loaded, pl2_state.bytes_per_ms * (getTimer() - pl2_state.start));
var pl2_share:Number = pl2_total > 0 ? Math.min(1, pl2_loaded / pl2_total) : 1;
var pl2_w:Number = pl2_state.os_width;
var pl2_h:Number = pl2_state.os_height;
var pl2_g:Object = pl2_state.mask.graphics;
pl2_g.clear();
pl2_g.beginFill(0, 1);
if (pl2_state.progress_type == 2) {
    var pl2_r:Number = Math.max(pl2_w, pl2_h);
    pl2_g.moveTo(pl2_w / 2, pl2_h / 2);
    var pl2_steps:int = Math.max(1, Math.ceil(pl2_share * 32));
    for (var pl2_i:int = 0; pl2_i <= pl2_steps; pl2_i++) {
        var pl2_t:Number = -Math.PI / 2 + 2 * Math.PI * pl2_share * pl2_i / pl2_steps;
        pl2_g.lineTo(pl2_w / 2 + pl2_r * Math.cos(pl2_t), pl2_h / 2 + pl2_r * Math.sin(pl2_t));
    }
    pl2_g.lineTo(pl2_w / 2, pl2_h / 2);
} else if (pl2_state.progress_type == 1) {
    pl2_g.drawRect(0, pl2_h * (1 - pl2_share), pl2_w, pl2_h * pl2_share);
} else {
    pl2_g.drawRect(0, 0, pl2_w * pl2_share, pl2_h);
}
pl2_g.endFill();
if (pl2_state.display == 1)
    pl2_state.text.text = Math.round(pl2_share * 100) + '%';
else if (pl2_state.display == 2)
    pl2_state.text.text = Math.round(pl2_loaded / 1024) + ' KB';
pl2_state.text.x = pl2_w / 2 - pl2_state.text.width / 2;
if (pl2_state.text_align == 0)
    pl2_state.text.y = -pl2_state.text.height - 2;
else if (pl2_state.text_align == 1)
    pl2_state.text.y = pl2_h / 2 - pl2_state.text.height / 2;
else
    pl2_state.text.y = pl2_h + 2;
if (pl2_share < 1) {
    gotoAndPlay(1);
} else {
    removeChild(pl2_state.view);
    this['pl_'] = null;
}
