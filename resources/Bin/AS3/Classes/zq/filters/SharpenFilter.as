package zq.filters {
import flash.filters.ConvolutionFilter;
// Adds `strength` times the difference from the four neighbours.
public class SharpenFilter extends ConvolutionFilter {
    public function SharpenFilter(strength:Number = 0.25) {
        var s:Number = strength * 4;
        super(3, 3, [0, -s, 0, -s, 1 + 4 * s, -s, 0, -s, 0], 1, 0, true, true);
    }
}
}
