program Types;
const
  Rows = 2;
type
  TColor = (Red, Green, Blue);
  TColors = set of TColor;
  TCount = Integer;
  TCell = record color: TColor; tags: array of string; end;
  TGrid = array[-1..Rows - 2] of array[1..3] of TCell;
  TStep = function(var n: TCount; by: Byte): string;
var
  color: TColor; colors, others: TColors; letters: set of Char;
  grid, copied: TGrid;
  rows2: array of array of Integer;
  triple: array[5..7] of Word;
  list: array of WideString;
  step: TStep; steps: array[0..1] of TStep;
  i: Integer; b: Byte; big: Int64; v: Variant; Word: Integer;

function IsOdd(n: Integer): Boolean; forward;

function IsEven(n: Integer): Boolean;
begin
  if n = 0 then Result := True else Result := IsOdd(n - 1);
end;

{ The body goes by the names of the forward heading, whatever its own heading calls them. }
function IsOdd(m: Integer): Boolean; export;
begin
  if n <> 0 then Result := IsEven(n - 1);
end;

function Up(var n: Integer; by: Byte): string;
begin
  n := n + by;
  Result := 'up';
end;

function Twice(s: TStep; out n: Integer): string;
begin
  n := 0;
  Result := s(n, 1) + s^(n, 2);
end;

procedure Append(var texts: TStringsArray; const text: WideString);
var i: Integer;
begin
  i := GetArrayLength(texts);
  SetArrayLength(texts, i + 1);
  texts[i] := text;
end;

// The compiler's own use of the standard routine of this name is not affected.
function StrGet: Char;
begin
  Result := '?';
end;

function OutOfRange(index: Int64): Boolean;
begin
  try i := triple[index] except Result := True end;
end;

begin
  color := Succ(Red);
  Check((color = Green) and (Succ(color) = Blue) and (Pred(color) <> Blue), 'Succ and Pred');
  CheckEqual(Ord(color) + Ord(Blue), 3, 'Ord');

  colors := [Red];
  colors := [Blue] + colors;
  others := colors - [Red];
  Check((Blue in others) and not (color in colors), 'in');
  Check((others <= colors) and not (others >= colors) and (colors * others = [Blue]), 'subsets');
  letters := ['a', #255];
  Check((Chr(255) in letters) and (letters <> []), 'a set of characters');

  i := -1; b := 3;
  grid[i][b].color := Blue;
  grid[i + 1][b - 2].tags := ['x', 'y'];
  copied := grid;
  grid[-1][3].color := Red;
  Check(copied[-1][3].color = Blue, 'a static array is copied');
  CheckEqual(copied[0][1].tags[1], 'y', 'a chain of selectors');
  CheckEqual(SizeOf(grid), 30, 'SizeOf');

  rows2 := [[1, 2], [], [i * 3]];
  CheckEqual(rows2[0][1] * rows2[2][0] + GetArrayLength(rows2[1]), -6, 'nested lists');
  triple := [1, 2, 3];
  big := 6;
  CheckEqual(triple[big] + triple[7], 5, 'a low bound');
  Check(OutOfRange(4) and OutOfRange(8) and OutOfRange(4294967296 + 6), 'indexes are not cut');
  Append(list, 'a'); Append(list, 'b');
  CheckEqual(list[1], 'b', 'an anonymous array as a var argument');
  v := [1, 'two'];
  Check(VarType(v) and varArray <> 0, 'a list in a Variant');

  Check(IsEven(10) and IsOdd(7) and not IsOdd(4), 'forward');
  Check(step = nil, 'a procedure variable starts as nil');
  step := @Up;
  Check((step <> nil) and not (nil = step), 'and is not after an assignment');
  steps[1] := step;
  steps[1](Word, 4);
  CheckEqual(Twice(@Up, i) + IntToStr(i) + IntToStr(Word), 'upup34', 'calls through variables');
  step := nil;
  Check(step = nil, 'nil clears it');

  CheckEqual(IntToStr(12)[2] + copied[0][1].tags[0][1] + StrGet, '2x?', 'a hidden standard routine');
end.
