#!/usr/bin/env bash
# folder-includes.sh [source tree]: keeps the folders of the tree in their order. Reads the
# '#include "folder/..."' lines of every source outside the tests and fails, naming the file
# and the include, when a folder includes one above or beside it.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# The folders each folder may include besides its own: engine, graphics and sound at the
# bottom, game above them, net above game, app on top; platform (our framework) under all,
# and res/resource.h, the resource identifiers, wherever a resource is loaded.
declare -A may=(
  [platform]=""
  [res]=""
  [tools]=""
  [engine]="platform"
  [graphics]="platform res"
  [sound]="platform res"
  [game]="platform res engine graphics sound"
  [net]="platform res engine graphics sound game"
  [app]="platform res engine graphics sound game net"
)

status=0

# A new folder needs its line before it can be checked.
for list in "$root"/*/CMakeLists.txt; do
  folder=$(basename "$(dirname "$list")")
  if [ "$folder" != tests ] && [ -z "${may[$folder]+set}" ]; then
    echo "$folder/ has no line in the table of tests/folder-includes.sh"
    status=1
  fi
done

for folder in "${!may[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS=: read -r file line include; do
    target=${include#*\"}
    target=${target%%/*}
    [ -n "${may[$target]+set}" ] || continue  # not a folder of the tree
    [ "$target" = "$folder" ] && continue
    case " ${may[$folder]} " in *" $target "*) continue ;; esac
    echo "${file#"$root"/}:$line: $folder/ may not include $target/: $include"
    status=1
  done < <(find "$root/$folder" -type d -name tests -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]*/' || true)
done

[ $status -ne 0 ] || echo "every include keeps to the order of the folders"
exit $status
