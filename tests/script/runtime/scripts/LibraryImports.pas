type
  TInts = array of Integer;
  TCompare = function(var a, b: Integer): Integer;
  TCompareTexts = function(var a, b: string): Integer;
  TTexts = array of string;
  TTimeValue = record seconds, microseconds: Int64; end;

function strlen(s: PChar): Integer; external 'strlen@libc.so.6 cdecl';
function llabs(n: Int64): Int64; external 'llabs@libc.so.6';
function toupper(c: Char): Char; external 'toupper@libc.so.6 stdcall';
function strchr(s: PChar; c: Char): PChar; external 'strchr@libc.so.6 cdecl';
procedure memset(s: string; c: Char; n: Int64); external 'memset@libc.so.6 cdecl';
procedure Scribble(s: WideString; c: Char; n: Int64); external 'memset@libc.so.6 cdecl';
function strtol(s: string; var rest: string; base: Integer): Int64; external 'strtol@libc.so.6';
function gettimeofday(var t: TTimeValue; zone: Int64): Integer; external 'gettimeofday@libc.so.6';
function frexp(x: Double; var exponent: Integer): Double; external 'frexp@libm.so.6 cdecl';
function powf(x, y: Single): Single; external 'powf@libm.so.6 cdecl delayload';
function fabsl(x: Extended): Extended; external 'fabsl@libm.so.6 pascal';
procedure qsort(a: TInts; n, size: Int64; order: TCompare); external 'qsort@libc.so.6 cdecl';
procedure SortTexts(a: TTexts; n, size: Int64; order: TCompareTexts); external 'qsort@libc.so.6';
procedure Missing; external 'missing@libquillix-missing.so cdecl delayload';

var
  failures: Integer;

function Ascending(var a, b: Integer): Integer;
begin
  Result := a - b;
end;

function ByLength(var a, b: string): Integer;
begin
  Result := strlen(a) - strlen(b);
end;

function Failing(var a, b: Integer): Integer;
begin
  failures := failures + 1;
  Result := a div (b - b);
end;

var
  s: string;
  i: Integer;
  moment: TTimeValue;
  numbers: TInts;
  texts: TTexts;
begin
  CheckEqual(strlen('hello') + strlen(''), 5, 'a text goes in');
  CheckEqual(llabs(-4294967301), 4294967301, 'an Int64');
  CheckEqual(toupper('q'), 'Q', 'a character');
  CheckEqual(strchr('name.ext', '.'), '.ext', 'a text comes out');
  CheckEqual(strchr('name', '.'), '', 'null comes out as no text');
  CheckEqual(frexp(48, i), 0.75, 'a Double');
  CheckEqual(i, 6, 'a var parameter');
  CheckEqual(powf(2, 3) + fabsl(-0.5), 8.5, 'Single and Extended');
  CheckEqual(strtol('12 apples', s, 10), 12, 'strtol');
  CheckEqual(s, ' apples', 'a var string');
  s := StringOfChar('.', 4);
  memset(s, 'x', 2);
  CheckEqual(s, 'xx..', 'a string serves as a buffer');
  FileName := 'name';
  Scribble(FileName, 'x', 2);
  CheckEqual(Pos('n', FileName), 1, 'a WideString goes as a copy');
  Check((gettimeofday(moment, 0) = 0) and (moment.seconds > 1000000000), 'a var record');

  numbers := [3, -1, 2];
  qsort(numbers, 3, 4, @Ascending);
  Check((numbers[0] = -1) and (numbers[1] = 2) and (numbers[2] = 3), 'an array and a callback');
  texts := ['ccc', 'a', 'bb'];
  SortTexts(texts, 3, 8, @ByLength);
  CheckEqual(texts[0] + texts[1] + texts[2], 'abbccc', 'a callback that calls the library');

  try
    qsort(numbers, 3, 4, @Failing);
    Check(False, 'the error of a callback is lost');
  except
    CheckEqual(ExceptionParam, 'divide by Zero', 'the error of a callback reaches the caller');
    CheckEqual(failures, 1, 'no callback runs after it');
  end;

  for i := 1 to 2 do
    try
      Missing;
      Check(False, 'a missing library');
    except
      Check(ExceptionType = erCouldNotCallProc, 'a delayed import fails at each call');
    end;
end.
