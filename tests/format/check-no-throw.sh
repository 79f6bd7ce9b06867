#!/bin/sh
# Fails when the object code of the library given (format/) throws, or ends the program by itself:
# the web edition builds it without exceptions, where a throw can only abort. Left are the
# standard library's checks of its own preconditions (std::__throw_length_error and the like,
# which the code keeps) and running out of memory, and assertions where they are compiled in.
set -eu
library=$1
calls=$(nm -u "$library" | awk 'NF { print $NF }' | sort -u)
forbidden=$(printf '%s\n' "$calls" | grep -xE '__cxa_(throw|rethrow|allocate_exception)|abort|_?_?exit|_Exit|quick_exit|_ZSt9terminatev' || true)
if [ -n "$forbidden" ]; then
  echo "$library calls:" $forbidden >&2
  exit 1
fi
echo "$library neither throws nor calls abort, exit or std::terminate"
