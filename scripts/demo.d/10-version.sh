# The main job's first step: the program names itself.
"$1/src/cli/pellwick" --version
