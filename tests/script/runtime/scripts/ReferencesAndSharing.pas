type
  TInts = array of Integer;
  TItem = record
    name: string;
    fixed: array[0..1] of Integer;
    list: TInts;
  end;
var
  a, b: TInts;
  items: array of TItem;
  one, two: TItem;
  index: Int64;

procedure GrowThenSet(var element: Integer);
begin
  SetArrayLength(a, 5000);
  element := 7;
end;

procedure FreeThenSet(var element: Integer);
begin
  SetArrayLength(a, 0);
  element := 7;
end;

procedure ShrinkThenSet(var element: Integer);
begin
  SetArrayLength(a, 1);
  element := 7;
end;

procedure Deepen(depth: Integer; var total: Integer);
begin
  if depth > 0 then Deepen(depth - 1, total);
  total := total + 1;
end;

function CountsInALocal: Integer;
var
  total: Integer;
begin
  Deepen(2999, total);
  Result := total;
end;

procedure AssignArray(var dest, source: TInts);
begin
  dest := source;
end;

procedure ReplaceThenSet(var field: Integer);
begin
  one := two;
  field := 9;
end;

function Used(depth: Integer): Integer;
var
  item: TItem;
begin
  Result := Length(item.name) + item.fixed[1] + GetArrayLength(item.list);
  item.name := 'used';
  item.fixed[1] := depth;
  SetArrayLength(item.list, 1);
  if depth > 0 then Result := Result + Used(depth - 1);
  Result := Result + item.fixed[1] - depth;
end;

begin
  CheckEqual(Used(20) + Used(20), 0, 'each call gets an empty record of its own');
  SetArrayLength(a, 2);
  GrowThenSet(a[1]);
  CheckEqual(a[1], 7, 'a reference follows an array that grows');
  CheckEqual(CountsInALocal, 3000, 'a reference follows a stack that grows');
  AssignArray(a, a);
  index := 1;
  CheckEqual(a[index], 7, 'an array assigned to itself');

  try
    ShrinkThenSet(a[1]);
    Check(False, 'the element is cut off');
  except
    Check(ExceptionType = erNullPointerException, 'a reference to an element that is cut off');
  end;
  try
    FreeThenSet(a[0]);
    Check(False, 'the array is gone');
  except
    Check(ExceptionType = erNullPointerException, 'a reference into an array that is gone');
  end;

  SetArrayLength(a, 1);
  b := a;
  b[0] := 1;
  CheckEqual(a[0], 1, 'arrays share their elements');
  SetArrayLength(b, 2);
  b[0] := b[0] + 1;
  CheckEqual(a[0] * 10 + b[0], 12, 'until one gets a new length');

  one.name := 'one';
  one.fixed[1] := 1;
  one.list := a;
  two := one;
  two.fixed[1] := 2;
  two.list[0] := 5;
  CheckEqual(one.fixed[1] * 10 + one.list[0], 15, 'a record is copied, its dynamic array shared');
  ReplaceThenSet(one.fixed[0]);
  CheckEqual(one.fixed[0] * 10 + one.fixed[1], 92, 'a reference outlasts an assignment');

  b := one.fixed;
  one.fixed[0] := 0;
  CheckEqual(GetArrayLength(b) * 10 + b[0], 29, 'a static array is copied into a dynamic one');

  SetArrayLength(items, 2);
  items[1] := one;
  SetArrayLength(items, 1);
  SetArrayLength(items, 2);
  CheckEqual(items[1].name, '', 'new elements are empty');
end.
