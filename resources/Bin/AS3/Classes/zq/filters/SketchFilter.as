package zq.filters {
import flash.filters.ConvolutionFilter;
// Dark strokes where the picture has edges, on white: the edges of the
// picture subtracted from white, `strength` times `darkness` deep; more
// sharpness narrows the strokes, more toning keeps more of the picture.
public class SketchFilter extends ConvolutionFilter {
    public function SketchFilter(strength:Number = 0.5, darkness:Number = 3.0, toning:int = 5, sharpness:int = 2) {
        var d:Number = strength * darkness;
        var side:Number = d / (1 + sharpness * 0.25);
        var keep:Number = toning / 100;
        super(3, 3, [side, d, side, d, keep - 4 * d - 4 * side, d, side, d, side], 1, 255 * (1 - keep), true, true);
    }
}
}
