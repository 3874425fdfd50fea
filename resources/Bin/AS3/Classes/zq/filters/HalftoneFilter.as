package zq.filters {
import zq.filters.KernelFilter;

// Black and white by a threshold that follows the dither matrix: 1 lines,
// 2 diagonal lines, 3 one threshold for all, 4 a grid of squares.
public class HalftoneFilter extends KernelFilter {
    // From resources/shaders/Halftone.kernel (scripts/shader-kernels.py).
    private static const CODE:String = "a501000000a40e0048616c66746f6e6546696c746572a00c6e616d657370616365007a712e66696c7465727300a00c76656e646f720050656c6c7769636b00a00876657273696f6e000100a1010200000c5f4f7574436f6f726400a3000473726300a1020401000f64737400a1010402000f7061747465726e00a101010300086f666673657400300400f100001000320500803e991687320500403f1645a2320500203de978d51d0600e204001800030600e205001800010600800600400001060080060080001d0700c100001000030700c10200100001070080070040001c070080070000001d0800c100001000030800c10200b00001080080080040001c080080080000000107008008000000320900803f000000030700800900000001070080030000000206008007000000320900404280000003060080090040000106008009000000320900203f800000090600800900800032090010000000000a0600800900c000030600800400c0001d0100e2060000001d0100100400c000"; // kernel code

    public function HalftoneFilter(ditherMatrix:int) {
        super(CODE);
        var pattern:Array = [0, 0.25, 0, 0.25];
        var offset:Number = 0;
        if (ditherMatrix == 2) {
            pattern = [1 / 6, 1 / 6, 1 / 6, 1 / 6];
        } else if (ditherMatrix == 3) {
            pattern = [0, 0, 0, 0];
            offset = 0.5;
        } else if (ditherMatrix == 4) {
            pattern = [0.25, 0, 0, 0.25];
        }
        setParameter("pattern", pattern);
        setParameter("offset", [offset]);
    }
}
}
