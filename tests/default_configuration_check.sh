#!/bin/sh
# The build puts its default plyme.cfg in place only where no one edited one:
# a missing or untouched plyme.cfg takes the new default, an edited one is
# kept and the new default waits beside it as plyme.cfg.default.
# Usage: tests/default_configuration_check.sh SCRIPT; exits 1 when wrong.
script=$1
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
status=0
build() {  # the default the tools just generated
  printf '%s\r\n' "$1" >"$home/generated"
  cmake -DNEW="$home/generated" -DHOME="$home" -P "$script" || status=1
}
expect() {  # FILE TEXT WHAT
  if [ "$(tr -d '\r' <"$home/$1")" != "$2" ]; then echo "$3: $1 holds $(cat "$home/$1")"; status=1; fi
}
build "author=First"
expect plyme.cfg "author=First" "a missing plyme.cfg"
build "author=Second"
expect plyme.cfg "author=Second" "an untouched default"
printf 'author=Ann\r\n' >"$home/plyme.cfg"
build "author=Second"
build "author=Third"
expect plyme.cfg "author=Ann" "an edited plyme.cfg"
expect plyme.cfg.default "author=Third" "the newer default"
# A folder an older build filled has no default beside its plyme.cfg: kept.
rm "$home/plyme.cfg.default"
printf 'author=Bob\r\n' >"$home/plyme.cfg"
build "author=Fourth"
expect plyme.cfg "author=Bob" "a plyme.cfg without a default beside it"
exit $status
