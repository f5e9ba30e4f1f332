// The whole right side is evaluated before the destination is written.
type
  TPair = record a, b: Integer; end;
var
  x, y, zero, i: Integer;
  s: string;
  names: array of string;
  pair: TPair;

function Bracketed: WideString;
begin
  Result := '[';
  Result := Result + FileName + ']';
end;

function Appended: string;
begin
  Result := Result + '!';
end;

function Fails: Integer;
begin
  Result := 99;
  RaiseException(erCustomError, 'no');
end;

function Bump: Integer;
begin
  x := x + 100;
  Result := 1;
end;

function Grown: string;
begin
  SetArrayLength(names, 1000);
  i := 999;
  Result := 'grown';
end;

function Swapped(p: TPair): TPair;
begin
  Result.a := pair.b;
  Result.b := pair.a;
end;

function SetOnce: Boolean;
begin
  i := i + 1;
  if i = 1 then Result := True;
end;

procedure Difference(var target, source: Integer);
begin
  target := 10 - source;
end;

procedure ThroughGlobal(var target: Integer);
begin
  target := 1 + x;
  x := 2 * target;
end;

begin
  FileName := 'a';
  FileName := Bracketed;
  CheckEqual(FileName, '[a]', 'a function reads its own destination');

  s := 'old';
  s := Appended;
  CheckEqual(s, '!', 'Result starts empty');
  i := 0;
  while SetOnce do Check(i < 5, 'Result starts empty on each pass of a loop');
  CheckEqual(i, 2, 'passes');

  pair.a := 1; pair.b := 2;
  pair := Swapped(pair);
  CheckEqual(pair.a * 10 + pair.b, 21, 'a record result');
  CheckEqual(Swapped(pair).b, 2, 'a field of a result');

  names := ['a', 'b'];
  i := 1;
  names[i] := 'x' + names[i];
  names[0] := names[i] + names[i - 1];
  CheckEqual(names[0] + ' ' + names[1], 'xba xb', 'an element reads itself');
  names[i] := Grown;
  CheckEqual(names[999], 'grown', 'the element is found after the value');

  x := 3;
  Difference(x, x);
  CheckEqual(x, 7, 'two var parameters for one variable');
  ThroughGlobal(x);
  CheckEqual(x, 16, 'a var parameter for a global');
  with pair do a := 5 - pair.a;
  CheckEqual(pair.a, 3, 'a field under two names');

  x := 5; y := 20;
  x := y - x;
  x := (x + 1) * x;
  CheckEqual(x, 240, 'a variable reads itself');
  x := x + Bump;
  CheckEqual(x, 241, 'the left operand is read first');
  s := 'ab';
  s := s + s + s;
  CheckEqual(s, 'ababab', 'a text reads itself');

  x := 1;
  try x := Fails except end;
  try x := y div zero except end;
  try x := (x + 1) mod zero except end;
  try x := y + StrToInt('?') except end;
  CheckEqual(x, 1, 'an error leaves the destination alone');
  try s := -names[0] except end;
  try s := 'x' + not names[0] except end;
  CheckEqual(s, 'ababab', 'so does an operator that does not suit a text');
end.
