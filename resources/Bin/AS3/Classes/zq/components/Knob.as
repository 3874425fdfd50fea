package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import zq.core.UIComponent;

// A round knob turned by a press or a drag: the angle from its centre to
// the pointer, over three quarters of a turn from lower left to lower
// right, is its value between the minimum and the maximum. Every turn
// sends a change event.
public class Knob extends UIComponent {
    public var minimum:Number;
    public var maximum:Number;
    public var value:Number;
    public var snapInterval:Number;
    private static const SWEEP:Number = 270;

    public function Knob() {
        super();
    }

    override protected function createChildren():void {
        minimum = 0;
        maximum = 100;
        value = 0;
        snapInterval = 1;
        boxWidth = 60;
        boxHeight = 60;
        buttonMode = true;
        addEventListener(MouseEvent.MOUSE_DOWN, onPress);
    }

    private function radius():Number {
        return Math.max(4, Math.min(boxWidth, boxHeight) / 2 - 1);
    }

    override protected function draw():void {
        var r:Number = radius();
        var cx:Number = boxWidth / 2;
        var cy:Number = boxHeight / 2;
        var share:Number = maximum == minimum ? 0 : (value - minimum) / (maximum - minimum);
        var angle:Number = (share * SWEEP - SWEEP / 2) * Math.PI / 180;
        graphics.clear();
        graphics.lineStyle(1, colorAt(1, 0x404040));
        graphics.beginFill(colorAt(0, 0xD8D8D8));
        graphics.drawCircle(cx, cy, r);
        graphics.endFill();
        graphics.lineStyle(3, colorAt(2, 0x202020));
        graphics.moveTo(cx + Math.sin(angle) * r * 0.25, cy - Math.cos(angle) * r * 0.25);
        graphics.lineTo(cx + Math.sin(angle) * r * 0.85, cy - Math.cos(angle) * r * 0.85);
    }

    // The value the pointer stands for, within the sweep.
    private function turnTo(x:Number, y:Number):void {
        var degrees:Number = Math.atan2(x - boxWidth / 2, boxHeight / 2 - y) * 180 / Math.PI;
        degrees = Math.max(-SWEEP / 2, Math.min(SWEEP / 2, degrees));
        var next:Number = minimum + (degrees + SWEEP / 2) / SWEEP * (maximum - minimum);
        if (snapInterval > 0)
            next = minimum + Math.round((next - minimum) / snapInterval) * snapInterval;
        if (next == value)
            return;
        value = next;
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }

    private function onPress(e:MouseEvent):void {
        turnTo(mouseX, mouseY);
        if (stage != null) {
            stage.addEventListener(MouseEvent.MOUSE_MOVE, onDrag);
            stage.addEventListener(MouseEvent.MOUSE_UP, onRelease);
        }
    }

    private function onDrag(e:MouseEvent):void {
        turnTo(mouseX, mouseY);
    }

    private function onRelease(e:MouseEvent):void {
        stage.removeEventListener(MouseEvent.MOUSE_MOVE, onDrag);
        stage.removeEventListener(MouseEvent.MOUSE_UP, onRelease);
    }
}
}
