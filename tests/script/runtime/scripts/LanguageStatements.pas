type
  TPoint = record x, y: Integer; end;
  TShape = record corner: TPoint; x: string; end;
var
  trace: string;
  i, calls, x: Integer; b: Byte; small: ShortInt; c: Cardinal;
  shapes: array[1..2] of TShape;
  point: TPoint;
label again;

function Limit: Integer;
begin
  calls := calls + 1;
  Result := 3;
end;

function Kind(n: Integer): string;
begin
  case n of
    1, 2, 1 + 2: Result := 'few';
    4: if n < 0 then Result := 'odd' else Result := 'four';
    5: ;
    Limit * 2: begin Result := 'six' end
  else
    Result := 'many';
  end;
end;

function Sign(n: Integer): Integer;
begin
  if n = 0 then exit else if n < 0 then Result := -1 else Result := 1;
end;

function Exits(n: Integer): string;
begin
  if n = 1 then exit;
  Result := 'a';
  repeat if n = 2 then exit until True;
  Result := 'b';
  try if n = 3 then exit except end;
  Result := 'c';
end;

function Origin: TPoint;
begin
  with Result do begin x := 7; y := 8 end;
end;

begin
  CheckEqual(Kind(3) + Kind(4) + Kind(5) + Kind(6) + Kind(7), 'fewfoursixmany', 'case');
  case 'b' + trace of 'a': x := 1; 'b', 'cd': x := 2 end;
  CheckEqual(x, 2, 'case on a text');
  CheckEqual(Sign(-5) * 100 + Sign(0) * 10 + Sign(5), -99, 'else if');
  CheckEqual(Exits(1) + Exits(2) + Exits(3) + Exits(4), 'abc', 'exit');

  for i := 10 to 1 do Check(False, 'an empty range');
  calls := 0;
  for i := 1 to Limit do trace := trace + IntToStr(i);
  for i := 3 downto 2 do trace := trace + IntToStr(i);
  CheckEqual(trace, '12332', 'for');
  CheckEqual(calls, 4, 'the end is evaluated on each pass');

  calls := 0; x := 255;
  for b := 254 to 255 do calls := calls + 1;
  for b := 254 to x + 9 do begin calls := calls + 1; continue end;
  for b := 1 downto 0 do calls := calls + 1;
  for small := -127 downto -128 do calls := calls + 1;
  for i := 2147483646 to 2147483647 do calls := calls + 1;
  for c := 4294967294 to 4294967295 do calls := calls + 1;
  for point.x := 1 to 2 do calls := calls + 1;
  for c := 0 to -1 do calls := calls + 1;
  CheckEqual(calls, 14, 'a loop to the limit of its type ends');

  i := 0; trace := '';
  repeat
    i := i + 1;
    if i mod 2 = 1 then continue;
    trace := trace + IntToStr(i);
  until i >= 5;
  while True do begin
    i := i + 1;
    if i = 6 then continue;
    if i = 8 then break;
    trace := trace + IntToStr(i);
  end;
  CheckEqual(trace, '247', 'break and continue');

  i := 0;
  again: i := i + 1;
  if i < 3 then goto again;
  CheckEqual(i, 3, 'goto');

  i := 2; x := 0;
  with shapes[i] do begin
    i := 1;
    x := 'name';
    with corner do x := 4;
  end;
  with shapes[1], corner, point do begin y := 9; corner.y := 5 end;
  CheckEqual(shapes[2].x + IntToStr(shapes[2].corner.x), 'name4', 'with changes the record itself');
  CheckEqual(point.y * 10 + shapes[1].corner.y, 95, 'the last record of a with wins');
  CheckEqual(x, 0, 'a field hides a variable');
  with Origin do CheckEqual(x * y, 56, 'with on a result');
end.
