package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import flash.text.TextFormat;
import zq.core.UIComponent;

// A check box and its label: a click on either turns the tick over and
// sends a change event.
public class CheckBox extends UIComponent {
    public var defaultTextFormat:TextFormat;
    public var text:String;
    public var checked:Boolean;
    public var valign:String;
    private var field:TextField;

    public function CheckBox() {
        super();
    }

    override protected function createChildren():void {
        text = "";
        checked = false;
        valign = "top";
        field = new TextField();
        field.selectable = false;
        field.mouseEnabled = false;
        field.autoSize = TextFieldAutoSize.LEFT;
        addChild(field);
        buttonMode = true;
        mouseChildren = false;
        addEventListener(MouseEvent.CLICK, onClick);
    }

    override protected function draw():void {
        if (defaultTextFormat != null)
            field.defaultTextFormat = defaultTextFormat;
        field.text = text;
        field.x = 16;
        var top:Number = valign == "top" ? 0 : (field.height - 12) / 2;
        field.y = valign == "top" ? -2 : 0;
        graphics.clear();
        // The whole of box and label takes the click.
        graphics.beginFill(0xFFFFFF, 0);
        graphics.drawRect(0, Math.min(0, field.y), field.x + field.width, Math.max(12, field.height));
        graphics.endFill();
        box(graphics, 0, top, 12, 12, colorAt(0, 0xFFFFFF), colorAt(1, 0x000000));
        if (checked) {
            graphics.lineStyle(2, colorAt(2, 0x808080));
            graphics.moveTo(2, top + 6);
            graphics.lineTo(5, top + 10);
            graphics.lineTo(10, top + 2);
        }
    }

    private function onClick(e:MouseEvent):void {
        checked = !checked;
        draw();
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}
