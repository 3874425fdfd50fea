# The example document opened as File > Open does, summarised as JSON.
"$1/src/cli/pellwick" info examples/hello.zev
