# The example exported as an HTML5 page beside the runtime it plays on, as
# File > Export/Publish Movie > As Html5 Web Page does.
mkdir -p "$1/demo-html5"
"$1/src/cli/pellwick" export examples/hello.zev --html5 -o "$1/demo-html5/hello.html"
