package zq.filters {
import flash.filters.ColorMatrixFilter;
// Moves every colour toward its grey by `strength` (0 keeps the colours,
// 1 is grey, beyond 1 pushes them past grey).
public class DesaturationFilter extends ColorMatrixFilter {
    public function DesaturationFilter(strength:Number = 1.0) {
        var k:Number = 1 - strength;
        var r:Number = 0.3086 * strength, g:Number = 0.6094 * strength, b:Number = 0.0820 * strength;
        super([r + k, g, b, 0, 0,
               r, g + k, b, 0, 0,
               r, g, b + k, 0, 0,
               0, 0, 0, 1, 0]);
    }
}
}
