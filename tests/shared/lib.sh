# Sourced by the tests that run HELP as a whole program, under DOSBox,
# under Wine and from the packages: the texts they expect, the cases they
# check, and how they report them. Each case ends in one line, "ok: NAME" or
# "FAILED: NAME", after the lines that tell why; finish prints the closing
# "N passed, N failed" and is false when a case failed.
passed=0 failed=0

ok() { passed=$((passed + 1)); echo "ok: $1"; }
fail() { failed=$((failed + 1)); echo "FAILED: $1"; }
# skip NAME WHY: a case that cannot run here yet, and why.
skip() { echo "skipped: $1: $2"; }
finish() {
  echo "$passed passed, $failed failed"
  [ "$failed" = 0 ]
}

# check_that NAME COMMAND...: a case that passes when COMMAND does.
check_that() {
  local name=$1
  shift
  if "$@"; then ok "$name"; else fail "$name"; fi
}

# same_bytes FILE TEXT: FILE holds exactly TEXT.
same_bytes() { cmp -s "$1" <(printf '%s' "$2"); }

# expect_file NAME EXPECTED-FILE GOT-FILE: a case that passes when the two
# files are the same byte for byte.
expect_file() {
  if cmp -s "$2" "$3"; then
    ok "$1"
  else
    diff <(od -c "$2" | head -5) <(od -c "$3" | head -5)
    fail "$1"
  fi
}

# check_case NAME GOT-STATUS STATUS OUT-FILE OUT ERR-FILE ERR: a case that
# ran: its status, and each stream whose expected text is not "*", byte for
# byte.
check_case() {
  local name=$1 got=$2 status=$3 out_file=$4 out=$5 err_file=$6 err=$7 good=1
  [ "$got" = "$status" ] || { echo "$name: status '$got', expected '$status'"; good=0; }
  if [ "$out" != "*" ] && ! same_bytes "$out_file" "$out"; then
    echo "$name: standard output differs:"; od -c "$out_file" | head -10; good=0
  fi
  if [ "$err" != "*" ] && ! same_bytes "$err_file" "$err"; then
    echo "$name: standard error differs:"; od -c "$err_file" | head -10; good=0
  fi
  if [ $good = 1 ]; then ok "$name"; else fail "$name"; fi
}

# run_case NAME STATUS OUT ERR COMMAND...: runs COMMAND with its standard
# output and error in files of the folder $case_dir, and checks it.
run_case() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  "$@" >"$case_dir/out" 2>"$case_dir/err"
  check_case "$name" $? "$status" "$case_dir/out" "$out" "$case_dir/err" "$err"
}

# load_expected_texts FILE FORM: the texts of expected_texts.sh or
# expected_PROGRAM_texts.sh (made by tests/shared/expected_texts.cmake) in the form
# of the host under test's tree: UTF8 as the sources are, with LF, or OEM,
# with CR LF and each language's texts in the bytes of its code page
# ($expected_code_page_LANGUAGE: Polish in 852, the others in 850's, which
# are 437's for the letters the two share), as the DOS and Windows trees
# hold them: usage_screen_LANGUAGE and NAME_text_LANGUAGE (HELP's
# failure_text_LANGUAGE) for each of $expected_languages, and the parts
# that usage_screen_with and failure_line put together (ASCII).
load_expected_texts() {
  . "$1" || { echo "$1: no expected texts"; return 1; }
  case $2 in
  UTF8) return 0 ;;
  OEM) ;;
  *) echo "load_expected_texts: no form '$2'"; return 1 ;;
  esac
  local name page
  for name in $expected_text_names; do
    page=expected_code_page_${name##*_}
    oem "$name" "${!name}" "${!page:-850}" || return 1
  done
}

# oem VAR TEXT [CODE_PAGE]: sets VAR to TEXT in the bytes of CODE_PAGE
# (850, 437's for the letters the two share, when none is given) with
# CR LF line ends.
oem() {
  local bytes page=${3:-850}
  # The x keeps the line ends that command substitution would take.
  bytes=$(printf '%sx' "${2//$'\n'/$'\r\n'}" | iconv -f UTF-8 -t "CP$page") || {
    echo "oem: $1 holds a character that code page $page lacks"
    return 1
  }
  printf -v "$1" '%s' "${bytes%x}"
}

# oem_file SOURCE DEST [CODE_PAGE]: DEST is the UTF-8 text file SOURCE in
# the bytes of CODE_PAGE (850 when none is given) with CR LF line ends, as
# the DOS and Windows trees hold it.
oem_file() { iconv -f UTF-8 -t "CP${3:-850}" "$1" | sed 's/$/\r/' >"$2"; }

# usage_screen_with VAR TEXT...: sets VAR to the usage screen with the
# TEXTs, one a line, in place of the built-in ones.
usage_screen_with() {
  local var=$1 screen= i part
  shift
  for ((i = 0; i < usage_lines; i++)); do
    if [ $# -gt 0 ]; then
      part=$1
      shift
    else
      part=usage_default_$i
      part=${!part}
    fi
    local before=usage_before_$i after=usage_after_$i
    screen+=${!before}$part${!after}
  done
  printf -v "$var" '%s' "$screen"
}

# failure_line VAR PAGER [TEXT]: sets VAR to the failure line for PAGER
# with TEXT as its message (the built-in one by default).
failure_line() {
  printf -v "$1" '%s' "$failure_before$2$failure_middle${3-$failure_text_EN}$failure_after"
}

# errorlevel_lines VAR FILE: appends to VAR the lines of a DOS batch file
# (CR LF) that write the status of the command before them to FILE as "s"
# and its number, for the statuses a test may expect: 0 to 4, 200 to 203
# and 255. (A redirection is opened before IF is decided: the lines append.)
errorlevel_lines() {
  local lines= s
  for s in 0 1 2 3 4 200 201 202 203 255; do
    lines+="IF ERRORLEVEL $s IF NOT ERRORLEVEL $((s + 1)) ECHO s$s>> $2"$'\r\n'
  done
  printf -v "$1" '%s' "${!1}$lines"
}

# dos_status FILE: FILE without its blanks and line ends: "s" and the status
# that errorlevel_lines wrote, and whatever the batch file wrote after it;
# nothing when no status matched or the batch file never got there.
dos_status() { tr -d ' \r\n' <"$1" 2>/dev/null; }
