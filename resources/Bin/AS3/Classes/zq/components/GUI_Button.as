package zq.components {
import flash.display.SimpleButton;
import flash.events.MouseEvent;

// A button of the stage whose actions are handlers of its own class: the
// placed button's class adds them in __setup through the methods below.
public class GUI_Button extends SimpleButton {
    public function GUI_Button() {
        super();
        __setup();
    }

    protected function __setup():void {
    }

    public function addClickListener(handler:Function):void {
        addEventListener(MouseEvent.CLICK, handler);
    }

    public function addDoubleClickListener(handler:Function):void {
        doubleClickEnabled = true;
        addEventListener(MouseEvent.DOUBLE_CLICK, handler);
    }

    public function addRollOverListener(handler:Function):void {
        addEventListener(MouseEvent.ROLL_OVER, function(e:MouseEvent):void {
            if (!e.buttonDown) handler(e);
        });
    }

    public function addRollOutListener(handler:Function):void {
        addEventListener(MouseEvent.ROLL_OUT, function(e:MouseEvent):void {
            if (!e.buttonDown) handler(e);
        });
    }

    // Dragging over or out is the pointer crossing the edge with the mouse
    // button held down.
    public function addDragOverListener(handler:Function):void {
        addEventListener(MouseEvent.ROLL_OVER, function(e:MouseEvent):void {
            if (e.buttonDown) handler(e);
        });
    }

    public function addDragOutListener(handler:Function):void {
        addEventListener(MouseEvent.ROLL_OUT, function(e:MouseEvent):void {
            if (e.buttonDown) handler(e);
        });
    }
}
}
