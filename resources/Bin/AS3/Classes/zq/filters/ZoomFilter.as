package zq.filters {
import zq.filters.KernelFilter;

// Shows the middle `fraction` of the object enlarged to its whole size. It
// zooms about the object's centre: set objectWidth and objectHeight, or
// sizeTo the object.
public class ZoomFilter extends KernelFilter {
    // From resources/shaders/Zoom.kernel (scripts/shader-kernels.py).
    private static const CODE:String = "a501000000a40a005a6f6f6d46696c746572a00c6e616d657370616365007a712e66696c7465727300a00c76656e646f720050656c6c7769636b00a00876657273696f6e000100a1010200000c5f4f7574436f6f726400a3000473726300a1020401000f64737400a101010200086672616374696f6e00a1010203000c63656e747265001d0400c100001000020400c103001000030400c102000000010400c103001000310500f1040010001d0100f305001b00"; // kernel code
    private var m_Width:Number = 100;
    private var m_Height:Number = 100;

    public function ZoomFilter(fraction:Number) {
        super(CODE);
        setParameter("fraction", [fraction]);
        sized();
    }

    public function get objectWidth():Number { return m_Width; }
    public function set objectWidth(value:Number):void { m_Width = value; sized(); }
    public function get objectHeight():Number { return m_Height; }
    public function set objectHeight(value:Number):void { m_Height = value; sized(); }

    public function sizeTo(target:Object):void {
        if (target && target.width > 0 && target.height > 0) {
            m_Width = target.width;
            m_Height = target.height;
            sized();
        }
    }

    private function sized():void {
        setParameter("centre", [m_Width / 2, m_Height / 2]);
    }
}
}
