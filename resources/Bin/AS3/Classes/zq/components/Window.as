package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import zq.core.UIComponent;

// A panel under a title bar: a press on the bar drags the window, the
// button at the bar's right folds the panel up to the bar and opens it
// again, and each fold sends a change event.
public class Window extends UIComponent {
    public var title:TextField;
    public var minimized:Boolean;
    private static const BAR:Number = 20;

    public function Window() {
        super();
    }

    override protected function createChildren():void {
        minimized = false;
        boxWidth = 200;
        boxHeight = 150;
        title = new TextField();
        title.selectable = false;
        title.mouseEnabled = false;
        title.x = 4;
        title.y = 1;
        title.height = BAR - 2;
        addChild(title);
        addEventListener(MouseEvent.MOUSE_DOWN, onPress);
        addEventListener(MouseEvent.MOUSE_UP, onRelease);
        addEventListener(MouseEvent.CLICK, onClick);
    }

    private function onButton():Boolean {
        return mouseY >= 0 && mouseY < BAR && mouseX >= boxWidth - BAR && mouseX < boxWidth;
    }

    override protected function draw():void {
        var frame:uint = colorAt(0, 0x4A6A8A);
        graphics.clear();
        if (!minimized)
            box(graphics, 0, 0, boxWidth, boxHeight, colorAt(1, 0xF4F4F4), frame);
        box(graphics, 0, 0, boxWidth, BAR, frame, frame);
        box(graphics, boxWidth - BAR + 3, 3, BAR - 6, BAR - 6, colorAt(2, 0xDDE6EE), colorAt(3, 0x203040));
        graphics.lineStyle(2, colorAt(3, 0x203040));
        graphics.moveTo(boxWidth - BAR + 6, BAR / 2);
        graphics.lineTo(boxWidth - 6, BAR / 2);
        if (minimized) {
            graphics.moveTo(boxWidth - BAR / 2, 6);
            graphics.lineTo(boxWidth - BAR / 2, BAR - 6);
        }
        title.width = Math.max(1, boxWidth - BAR - 6);
        title.textColor = colorAt(4, 0xFFFFFF);
    }

    private function onPress(e:MouseEvent):void {
        if (mouseY >= 0 && mouseY < BAR && !onButton())
            startDrag();
    }

    private function onRelease(e:MouseEvent):void {
        stopDrag();
    }

    private function onClick(e:MouseEvent):void {
        if (!onButton())
            return;
        minimized = !minimized;
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}
