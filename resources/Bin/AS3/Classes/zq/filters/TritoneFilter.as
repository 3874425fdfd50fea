package zq.filters {
import flash.filters.ColorMatrixFilter;
// Maps each pixel's brightness onto the line from the shadows' colour to
// the highlights' colour; `blend` mixes the original colours back in (0
// none, 1 and above all of them). A colour matrix draws straight lines
// only: the midtones and the midpoint are taken but not drawn.
public class TritoneFilter extends ColorMatrixFilter {
    public function TritoneFilter(highlights:int = 0xFFFFFF, midtones:int = 0x808080, shadows:int = 0,
                                  midpoint:Number = 0.5, blend:Number = 0.0) {
        var keep:Number = Math.min(Math.max(blend, 0), 1);
        var tone:Number = 1 - keep;
        var m:Array = [];
        for (var c:int = 0; c < 3; c++) {
            var shift:int = 16 - 8 * c;
            var lo:Number = (shadows >> shift) & 0xFF;
            var hi:Number = (highlights >> shift) & 0xFF;
            var span:Number = (hi - lo) / 255 * tone;
            for (var i:int = 0; i < 3; i++) {
                var w:Number = i == 0 ? 0.299 : (i == 1 ? 0.587 : 0.114);
                m.push(span * w + (i == c ? keep : 0));
            }
            m.push(0);
            m.push(lo * tone);
        }
        m.push(0); m.push(0); m.push(0); m.push(1); m.push(0);
        super(m);
    }
}
}
