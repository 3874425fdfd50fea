package zq.components {
import flash.events.MouseEvent;
import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import zq.core.UIComponent;

// A push button with a label; a click reaches the listeners of the
// player's own click event.
public class LabelButton extends UIComponent {
    public var label:TextField;
    private var pressed:Boolean;

    public function LabelButton() {
        super();
    }

    override protected function createChildren():void {
        pressed = false;
        label = new TextField();
        label.selectable = false;
        label.mouseEnabled = false;
        label.autoSize = TextFieldAutoSize.LEFT;
        addChild(label);
        buttonMode = true;
        mouseChildren = false;
        addEventListener(MouseEvent.MOUSE_DOWN, onPress);
        addEventListener(MouseEvent.MOUSE_UP, onRelease);
        addEventListener(MouseEvent.ROLL_OUT, onRelease);
    }

    override protected function draw():void {
        var face:uint = colorAt(0, 0xE6D8B8);
        graphics.clear();
        box(graphics, 0, 0, boxWidth, boxHeight, pressed ? darker(face) : face, darker(darker(face)));
        label.x = (boxWidth - label.width) / 2;
        label.y = (boxHeight - label.height) / 2;
    }

    private function onPress(e:MouseEvent):void {
        pressed = true;
        draw();
    }

    private function onRelease(e:MouseEvent):void {
        pressed = false;
        draw();
    }
}
}
