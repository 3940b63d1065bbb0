# bash completion of velt-help: the names of the topics, read from the
# English index of the installation this file belongs to (one topic a
# line: two blanks, then the name in capitals; the names are the same in
# every language), and its options. Offered in lower case unless the word
# so far holds a capital.
#
# A Tab reads the index once, whole, and sorts out its names with bash's
# own array expansions: no loop over its lines and no other program, so
# that it stays quick on an index of any length.

# The index, from where this file lies: share/bash-completion/completions/
# of an unpacked archive, beside its HELP/; or /usr/share/... of the .deb,
# whose HELP lies in /opt/velt (also in a root other than /). A copy of
# this file kept elsewhere looks beside the velt-help on the PATH.
_velt_help_index() {
  local here=${BASH_SOURCE[0]%/*} dir
  _velt_help_file=
  for dir in "$here/../../../HELP" "$here/../../../../opt/velt/HELP"; do
    if [[ -r $dir/INDEX.EN ]]; then
      _velt_help_file=$dir/INDEX.EN
      return 0
    fi
  done
}
_velt_help_index

_velt_help() {
  local cur=${COMP_WORDS[COMP_CWORD]} index=$_velt_help_file dir lines
  local capitals=ABCDEFGHIJKLMNOPQRSTUVWXYZ IFS=$' \t\n'
  COMPREPLY=()
  # HELP takes a single topic.
  [[ $COMP_CWORD == 1 ]] || return 0
  if [[ $cur == -* ]]; then
    COMPREPLY=()
    for dir in -h --help -k --search; do
      [[ $dir == "$cur"* ]] && COMPREPLY+=("$dir")
    done
    return 0
  fi
  if [[ -z $index ]]; then
    local -a path
    IFS=: read -ra path <<<"$PATH"
    for dir in "${path[@]}"; do
      [[ -x ${dir:-.}/velt-help ]] || continue
      dir=${dir:-.}
      if [[ -x $dir/help ]]; then index=$dir/../HELP/INDEX.EN; else index=$dir/../../opt/velt/HELP/INDEX.EN; fi
      break
    done
  fi
  [[ -n $index && -r $index ]] || return 0
  # Each topic stands in its group and again in the A-Z list under the
  # index's last heading (the last line that ends in a colon): that list
  # alone names every topic once.
  local text=
  read -r -d '' text <"$index"
  mapfile -t lines <<<"${text##*:$'\n'}"
  if [[ -n $cur ]]; then
    # The topic lines ("  NAME  text") whose name begins with the word so
    # far get a mark in place of their blanks; every other line becomes
    # empty, and is dropped when the words are split.
    lines=("${lines[@]/#"  ${cur^^}"/$'\1'"${cur^^}"}")
    lines=("${lines[@]/#[!$'\1']*/}")
    lines=("${lines[@]#$'\1'}")
  else
    lines=("${lines[@]/#[! ]*/}")
    lines=("${lines[@]#  }")
    lines=("${lines[@]/#[!$capitals]*/}")
  fi
  lines=("${lines[@]%% *}")
  [[ $cur == *[$capitals]* ]] || lines=("${lines[@],,}")
  read -ra COMPREPLY <<<"${lines[*]}"
}
complete -F _velt_help velt-help
