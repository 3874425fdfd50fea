// The preloader's second frame: the bar follows the share loaded; until the
// whole movie is there the playhead goes back to the first frame.
import flash.utils.getTimer;
var pl_state:Object = this['pl_'];
var pl_total:Number = loaderInfo.bytesTotal;
var pl_loaded:Number = loaderInfo.bytesLoaded;
if (pl_state.bytes_per_ms > 0)
    pl_loaded = Math.min(pl_loaded, pl_state.bytes_per_ms * (getTimer() - pl_state.start));
var pl_share:Number = pl_total > 0 ? Math.min(1, pl_loaded / pl_total) : 1;
pl_state.bar.scaleX = pl_share;
if (pl_share < 1) {
    gotoAndPlay(1);
} else {
    removeChild(pl_state.view);
    this['pl_'] = null;
}
