package zq.filters {
import zq.filters.KernelFilter;

// Darker towards the edges of the object, black at its corners for a
// strength of 1. It needs the object's size: set objectWidth and
// objectHeight, or sizeTo the object.
public class VignetFilter extends KernelFilter {
    // From resources/shaders/Vignet.kernel (scripts/shader-kernels.py).
    private static const CODE:String = "a501000000a40c005669676e657446696c746572a00c6e616d657370616365007a712e66696c7465727300a00c76656e646f720050656c6c7769636b00a00876657273696f6e000100a1010200000c5f4f7574436f6f726400a3000473726300a1020401000f64737400a10101020008737472656e67746800a1010203000c63656e74726500a1010204000c696e7648616c6600300500f1000010001d0600c100001000020600c103001000030600c104001000030600c1060010000106008006004000320700803f00000003060080070000000306008002000000320700403f8000001d06004007004000020600400600000032070020000000000a06004007008000030500e2060054001d0100f305001b00"; // kernel code
    private var m_Width:Number = 100;
    private var m_Height:Number = 100;

    public function VignetFilter(strength:Number) {
        super(CODE);
        setParameter("strength", [strength]);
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
        setParameter("invHalf", [2 / Math.max(m_Width, 1), 2 / Math.max(m_Height, 1)]);
    }
}
}
