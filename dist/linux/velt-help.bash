# bash completion of velt-help: the names of the topics, read from the
# English index of the installation that the velt-help on the PATH runs
# (one topic a line: two blanks, then the name in capitals; the names are
# the same in every language). A topic stands in its group and again in
# the A-Z list, so each name is offered once. Offered in lower case unless
# the word so far holds a capital.
_velt_help() {
  local cur=${COMP_WORDS[COMP_CWORD]} script here index line name names=()
  local -A seen=()
  COMPREPLY=()
  # HELP takes a single topic.
  [ "$COMP_CWORD" = 1 ] || return 0
  script=$(type -P velt-help) || return 0
  # A link to the script, as velt-help itself follows it.
  script=$(readlink -f "$script") || return 0
  here=${script%/*}
  if [ -x "$here/help" ] && [ -d "$here/../HELP" ]; then
    index=$here/../HELP/INDEX.EN
  else
    index=$here/../../opt/velt/HELP/INDEX.EN
  fi
  [ -r "$index" ] || return 0
  while IFS= read -r line; do
    [[ $line =~ ^\ \ ([A-Z][A-Z0-9_-]*)\  ]] || continue
    name=${BASH_REMATCH[1]}
    [ -z "${seen[$name]:-}" ] || continue
    seen[$name]=1
    [[ $cur == *[A-Z]* ]] || name=${name,,}
    names+=("$name")
  done <"$index"
  mapfile -t COMPREPLY < <(compgen -W "${names[*]}" -- "$cur")
}
complete -F _velt_help velt-help
