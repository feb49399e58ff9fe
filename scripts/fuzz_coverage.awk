# Coverage by source folder from libFuzzer's -print_coverage=1 output (one or more
# logs): edges reached of all edges, per folder of src/ (each mini-game on its own).
# A function seen in several logs counts once, with the most edges any run reached.
#   awk -f scripts/fuzz_coverage.awk build-fuzz/*.log
/^(UN)?COVERED_FUNC: / {
  split($5, e, "/")
  where = $NF
  sub(/:[0-9]+$/, "", where)
  i = index(where, "/src/")
  if (i == 0) next
  rel = substr(where, i + 1)
  n = split(rel, part, "/")
  folder = part[1] "/" part[2]
  if (part[2] == "minigames" && n > 3) folder = folder "/" part[3]
  if (n == 2) folder = part[1]
  key = $0
  sub(/^(UN)?COVERED_FUNC: hits: [0-9]+ edges: [0-9]+\/[0-9]+ /, "", key)
  if (!(key in total)) { total[key] = e[2]; dir[key] = folder }
  if (e[1] > reached[key]) reached[key] = e[1]
}
END {
  for (k in total) { all[dir[k]] += total[k]; got[dir[k]] += reached[k]; funcs[dir[k]]++; if (reached[k] > 0) hit[dir[k]]++ }
  printf "%-28s %8s %8s %6s %10s\n", "folder", "edges", "reached", "%", "functions"
  n = 0
  for (d in all) names[++n] = d
  for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (names[j] < names[i]) { t = names[i]; names[i] = names[j]; names[j] = t }
  for (i = 1; i <= n; i++) {
    d = names[i]
    printf "%-28s %8d %8d %5.1f%% %4d/%-5d\n", d, all[d], got[d], all[d] ? 100 * got[d] / all[d] : 0, hit[d], funcs[d]
  }
}
