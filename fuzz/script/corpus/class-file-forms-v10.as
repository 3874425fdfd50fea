package {
public class Main {
  public function Main() { var c:IBoth = null; trace(twice(2), c); }
}
}
interface IA { function a():int; }
interface IB { function b():int; }
interface IBoth
  extends IA,
          IB
{ function c():int; }
function twice(n:int):int { return n * 2; }
