package zq.components {
import flash.events.Event;
import flash.text.TextField;

// The scroll bar of a text field: it stands along the field's right edge
// and follows the field's scrolling both ways.
public class GUI_TextFieldScrollBar extends ScrollBar {
    protected var field:TextField;

    public function GUI_TextFieldScrollBar() {
        super();
        addEventListener(Event.CHANGE, onMoved);
    }

    public function setTextField(target:TextField):void {
        if (target == null)
            return;
        field = target;
        x = field.x + field.width;
        y = field.y;
        setSize(16, field.height);
        field.addEventListener(Event.SCROLL, onScrolled);
        field.addEventListener(Event.CHANGE, onScrolled);
        onScrolled(null);
    }

    private function onScrolled(e:Event):void {
        setScrollProperties(field.bottomScrollV - field.scrollV + 1, 1, field.maxScrollV);
        moveTo(field.scrollV, false);
    }

    private function onMoved(e:Event):void {
        if (field != null)
            field.scrollV = int(Math.round(scrollPosition));
    }
}
}
